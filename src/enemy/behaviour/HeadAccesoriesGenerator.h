#pragma once
// Puts one random accessory on an enemy's head, one time in two, under the flag "CharaHead"; an
// enemy without one loses the generator and its candidates.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class HeadAccesoriesGenerator : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> accsesories;
    int rand = 0;
    std::string CharaHead;
    int isAcce = 0;

    void Start() override;
};

}  // namespace game
