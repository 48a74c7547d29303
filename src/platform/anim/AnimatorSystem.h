#pragma once
// Evaluates every enabled animator once per physics step, before the components' FixedUpdate,
// in the order they were enabled.
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace platform {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void Add(Animator* a);
    void Remove(Animator* a);
    void OnBeforeFixedStep(float dt) override;
    size_t count() const { return animators_.size(); }

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
