#include "stage/SlowManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(SlowManager, r) {
    r.Field("isSlow", &SlowManager::isSlow);
    r.Field("slowBuffer", &SlowManager::slowBuffer);
    r.Method("StopSlowMotion", &SlowManager::StopSlowMotion);
}

namespace {
constexpr float kPulseScale = 0.025f;
constexpr float kPulseHoldRealSeconds = 0.05f;
constexpr float kEaseBackRealSeconds = 0.1f;
constexpr float kNormalStep = 0.02f;

void SetTime(float timeScale) {
    // The step shrinks with the scale: 50 physics steps per real second throughout.
    Time::set_timeScale(timeScale);
    Time::set_fixedDeltaTime(timeScale * kNormalStep);
}
}  // namespace

void SlowManager::FixedUpdate() {
    if (slowBuffer >= 1) ++slowBuffer;
}

void SlowManager::OnDestroy() {
    // The time scale outlives the scene: a pulse cut off by a reload must not slow the next stage.
    if (isSlow == 0) return;
    KillTimeScaleTween();
    Time::set_timeScale(1.0f);
    Time::set_fixedDeltaTime(kNormalStep);
}

Routine SlowManager::StartSlowMotionNew() {
    if (isSlow != 0) co_return;
    Log::Info("Start Strong and Quick Slow Motion");
    KillTimeScaleTween();
    isSlow = 1;
    SetTime(kPulseScale);
    const int pulse = ++pulse_;

    co_await WaitForSecondsRealtime{kPulseHoldRealSeconds};
    if (pulse != pulse_) co_return;  // stopped while held

    Ref<SlowManager> self(this);
    timeScaleTween = Tweens::ToFloat([] { return Time::timeScale(); }, [](float v) { SetTime(v); }, 1.0f,
                                     kEaseBackRealSeconds)
                         ->SetUpdate(true)
                         ->OnComplete([self] {
                             if (!self) return;
                             self->timeScaleTween.reset();
                             self->isSlow = 0;
                         });
}

void SlowManager::StopSlowMotion() {
    Log::Info("Stop Slow Motion");
    KillTimeScaleTween();
    Time::set_timeScale(1.0f);
    Time::set_fixedDeltaTime(kNormalStep);
    // Cleared so that a stopped pulse does not block every later one.
    isSlow = 0;
    ++pulse_;
}

void SlowManager::KillTimeScaleTween() {
    if (timeScaleTween) timeScaleTween->Kill();
    timeScaleTween.reset();
}

}  // namespace game
