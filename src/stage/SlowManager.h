#pragma once
// The slow-motion holder found by name. Its behaviour comes with slow motion.
#include "platform/core/Core.h"

namespace game {

class SlowManager : public platform::Component {};

}  // namespace game
