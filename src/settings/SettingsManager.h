#pragma once
// The settings panel holder found by name. Its behaviour comes with the settings work.
#include "platform/core/Core.h"

namespace game {

class SettingsManager : public platform::Component {};

}  // namespace game
