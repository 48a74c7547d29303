#pragma once
// Assigns the enemies' names. Its behaviour comes with the enemy names.
#include "platform/core/Core.h"

namespace game {

class EnemyNameManager : public platform::Component {};

}  // namespace game
