#pragma once
// The posed reference hand: entry i is the bone whose local rotation the fist's finger i copies.
#include <vector>

#include "platform/core/Core.h"

namespace game {

class HitHandDummyController : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> fingers;
};

}  // namespace game
