#pragma once
// The damage gauge on "CircleCanvas". Only its type is here so far; the gauge comes with the
// health bar.
#include "platform/core/Core.h"

namespace game {

class GageController : public platform::Component {};

}  // namespace game
