/*
 * Evaluates the registered animators on each fixed step and drops empty references afterwards.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace platform {

void AnimatorSystem::Add(Animator* a) {
    // The address alone is not enough: an empty reference may still hold an address that a new
    // animator now has.
    for (auto& r : animators_)
        if (r.raw() == a && r) return;
    animators_.emplace_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    std::erase_if(animators_, [a](const Ref<Animator>& r) { return r.raw() == a || !r; });
}

void AnimatorSystem::OnBeforeFixedStep(float dt) {
    // A copy: evaluation may fire events that enable, disable or destroy animators.
    std::vector<Ref<Animator>> now = animators_;
    for (auto& r : now) {
        Animator* a = r.get();
        // Checked per animator, since an earlier Evaluate may have changed it.
        if (!a || a->destroying() || !a->isActiveAndEnabled()) continue;
        a->Evaluate(dt);
    }
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace platform
