#pragma once
// Spawns a flock of 7 to 12 chickens at random points of a box, all facing one way.
#include <memory>

#include "platform/core/Core.h"

namespace game {

class ChickenGenerator : public platform::Component {
public:
    float maxX = 0;
    float minX = 0;
    float maxZ = 0;
    float minZ = 0;
    std::shared_ptr<platform::Prefab> chikenResource;
    float iniY = 0;

    void Start() override;
};

}  // namespace game
