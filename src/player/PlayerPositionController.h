#pragma once
// Reads the flag "PlayerPosition"; nothing in the game depends on it.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class StageParamater;

class PlayerPositionController : public platform::Component {
public:
    std::vector<platform::Vector3> positions;
    std::vector<platform::Quaternion> rotations;
    int index = 0;
    platform::Ref<StageParamater> stageParamater;
    platform::Ref<platform::GameObject> chaserController;
    platform::Vector3 iniPos;
    int buffer = 0;
    std::string PlayerPosition;

    void OnEnable() override;
};

}  // namespace game
