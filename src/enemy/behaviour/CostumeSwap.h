#pragma once
// The rule the three costume swaps share: with the flag "Off" a variant removes itself and its
// dummy; with "On" a normal enemy gives way to its variant. Any other pairing does nothing.
#include <string>

#include "platform/core/Core.h"

namespace game {

// Reads `key` ("On" when absent) into `flagValue` and applies the rule to `self`.
void SwapCostume(platform::Component& self, const std::string& key, int isVariant, std::string& flagValue,
                 platform::GameObject* dummy, platform::GameObject* variant, platform::GameObject* variantDummy);

}  // namespace game
