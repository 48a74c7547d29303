#pragma once
// The enemy's voices. Their set-up comes with the voices.
#include "platform/core/Core.h"

namespace game {

class EnemyVoiceController : public platform::Component {};

}  // namespace game
