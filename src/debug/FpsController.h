#pragma once
// The frame-rate meter.
#include "platform/core/Core.h"

namespace game {

// Its measuring and logging come with the debug tools; nothing yet.
class FpsController : public platform::Component {};

}  // namespace game
