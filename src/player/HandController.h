#pragma once
// A hand of the two-hand mode, found on "RightHand" and "LeftHand". Its behaviour comes with the
// two-hand remnants.
#include "platform/core/Core.h"

namespace game {

class HandController : public platform::Component {};

}  // namespace game
