#pragma once
// Marks a ragdoll collider with its ragdoll, so a touched collider leads back to the enemy.
#include "platform/core/Core.h"

namespace game {

class RagController;

class PartsController : public platform::Component {
public:
    platform::Ref<RagController> rc;
};

}  // namespace game
