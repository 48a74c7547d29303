#pragma once
// An empty behaviour left in the scene data; it does nothing.
#include "platform/core/Core.h"

namespace game {

class NewBehaviourScript : public platform::Component {};

}  // namespace game
