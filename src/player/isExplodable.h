#pragma once
// Marks an object that shatters while the punching fist touches it.
#include "platform/core/Core.h"

namespace game {

class isExplodable : public platform::Component {};

}  // namespace game
