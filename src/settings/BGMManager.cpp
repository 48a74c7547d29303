#include "settings/BGMManager.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

Ref<BGMManager> BGMManager::instance;

RAGTAP_COMPONENT(BGMManager, r) {
    r.Field("BGM", &BGMManager::BGM).Field("audioSource", &BGMManager::audioSource);
}

void BGMManager::Awake() {
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

// Any value but "On" and "Off" leaves the source as the scene set it up.
void BGMManager::Start() {
    audioSource = GetComponent<AudioSource>();
    BGM = PlayerPrefs::GetString("isBGM");
    if (!audioSource) return;
    if (BGM == "Off") audioSource->Stop();
    else if (BGM == "On") audioSource->Play();
}

}  // namespace game
