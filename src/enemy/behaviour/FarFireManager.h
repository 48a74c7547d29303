#pragma once
// Editor data: the rifle cycle length in physics steps (the first entry is used).
#include <vector>

#include "platform/core/Core.h"

namespace game {

class FarFireManager : public platform::Component {
public:
    std::vector<int> fireBuffer;
};

}  // namespace game
