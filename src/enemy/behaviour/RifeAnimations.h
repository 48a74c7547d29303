#pragma once
// Editor data: the rifle animator controllers; the first is installed on detection.
#include <memory>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Core.h"

namespace game {

class RifeAnimations : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::AnimatorController>> animCons;
};

}  // namespace game
