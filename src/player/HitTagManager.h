#pragma once
// The tags a punch may aim at and that make a fist contact a tagged hit.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class HitTagManager : public platform::Component {
public:
    std::vector<std::string> hitTagList;
};

}  // namespace game
