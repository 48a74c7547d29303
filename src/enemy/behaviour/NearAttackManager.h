#pragma once
// Editor data: seconds into the melee clip at which the blow lands (the first entry is used).
#include <vector>

#include "platform/core/Core.h"

namespace game {

class NearAttackManager : public platform::Component {
public:
    std::vector<float> attackRange;
};

}  // namespace game
