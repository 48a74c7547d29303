#pragma once
// The name label above an enemy. Only the fields the enemy record sets are here so far; the
// label's behaviour comes with the enemy names.
#include "platform/core/Core.h"
#include "platform/ui/Text.h"

namespace game {

class RagController;

class EnemyNameController : public platform::Component {
public:
    platform::Ref<RagController> rc;
    platform::Ref<platform::Text> enemyName;
};

}  // namespace game
