#pragma once
// The dummy's idle variant. Its behaviour comes with the body variants.
#include "platform/core/Core.h"

namespace game {

class IdleAnimationController : public platform::Component {};

}  // namespace game
