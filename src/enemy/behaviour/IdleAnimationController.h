#pragma once
// Holds the dummy's idle animator variants and notes when the player last touched the screen; it
// never changes the animator.
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"

namespace game {

class DummyController;

class IdleAnimationController : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::AnimatorController>> animators;
    int randomAnimator = 0;
    platform::Ref<platform::Animator> animcon;
    int isTouch = 0;
    std::shared_ptr<platform::AnimatorController> defaultAnimator;
    platform::Ref<DummyController> dc;

    void Start() override;
    void Update() override;

    void CheckIdleTime();

private:
    float lastInputTime = 0.0f;
};

}  // namespace game
