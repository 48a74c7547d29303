/*
 * Keeps one object alive across scene loads and adds up frame time on it while counter_flag is
 * set.
 */
#include "stage/TimeManager.h"

namespace game {

using namespace platform;

Ref<TimeManager> TimeManager::instance;

RAGTAP_COMPONENT(TimeManager, r) {
    r.Field("count", &TimeManager::count);
    r.Field("elapsedTime", &TimeManager::elapsedTime);
    r.Field("counter_flag", &TimeManager::counter_flag);
    r.Field("isAd", &TimeManager::isAd);
}

void TimeManager::Awake() {
    // A second copy destroys its own object and returns before it can replace the shared instance.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void TimeManager::Start() {
    Application::set_targetFrameRate(60);
    counter_flag = true;
}

void TimeManager::Update() {
    if (counter_flag) elapsedTime += Time::deltaTime();
}

}  // namespace game
