#pragma once
// A marker that scene objects may carry; it has no behaviour.
#include "platform/core/Core.h"

namespace game {

class AudioTimeScaler : public platform::Component {};

}  // namespace game
