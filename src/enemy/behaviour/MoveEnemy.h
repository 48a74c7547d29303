#pragma once
// The dummy's movement patterns. They come with the enemy distance states.
#include "platform/core/Core.h"

namespace game {

class MoveEnemy : public platform::Component {};

}  // namespace game
