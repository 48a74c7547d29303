/*
 * Start caches the animator, its initial controller and the DummyController, and draws a variant
 * index; Update then records touches. The drawn index is stored but not applied here.
 */
#include "enemy/behaviour/IdleAnimationController.h"

#include "enemy/behaviour/DummyController.h"
#include "platform/input/Input.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(IdleAnimationController, r) {
    r.Field("animators", &IdleAnimationController::animators);
    r.Field("randomAnimator", &IdleAnimationController::randomAnimator);
    r.Field("animcon", &IdleAnimationController::animcon);
    r.Field("isTouch", &IdleAnimationController::isTouch);
    r.Field("defaultAnimator", &IdleAnimationController::defaultAnimator);
    r.Field("dc", &IdleAnimationController::dc);
    r.Method("CheckIdleTime", &IdleAnimationController::CheckIdleTime);
}

void IdleAnimationController::Start() {
    animcon = GetComponent<Animator>();
    randomAnimator = Random::Int(0, static_cast<int>(animators.size()) - 1);
    if (animcon) defaultAnimator = animcon->runtimeAnimatorController();
    dc = GetComponent<DummyController>();
    // Counts the start as an input, so idle time is measured from here and not from time zero.
    lastInputTime = Time::time();
}

void IdleAnimationController::Update() {
    // True on each frame the button is held, so the stamp marks the last held frame, not the first
    // press.
    if (!Input::GetMouseButton(0)) return;
    isTouch = 1;
    lastInputTime = Time::time();
}

void IdleAnimationController::CheckIdleTime() { (void)(Time::time() - lastInputTime); }

}  // namespace game
