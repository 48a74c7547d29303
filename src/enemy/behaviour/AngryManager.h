#pragma once
// Editor data for an anger mode; nothing reads it.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Core.h"
#include "platform/render/Material.h"

namespace game {

class AngryManager : public platform::Component {
public:
    std::shared_ptr<platform::AnimatorController> animation;
    std::vector<std::shared_ptr<platform::AnimatorController>> angryAnimations;
    std::shared_ptr<platform::Material> angryMaterial;
    int isAngry = 0;
    std::string AngryMode;
    std::string EnemyAttack;
};

}  // namespace game
