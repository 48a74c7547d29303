#pragma once
// An obstacle that the "NewMove" flag turns pass-through: only the exact value "On" does.
#include <string>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class NewMoveObjectControllerr : public platform::Component {
public:
    platform::Ref<platform::MeshCollider> mc;
    platform::Ref<platform::BoxCollider> bc;
    std::string NewMove;

    void Start() override;
};

}  // namespace game
