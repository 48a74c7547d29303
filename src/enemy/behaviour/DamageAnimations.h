#pragma once
// Editor data: hit animator controllers. The ragdoll keeps a link to the holder.
#include <memory>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Core.h"

namespace game {

class DamageAnimations : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::AnimatorController>> animCon;
};

}  // namespace game
