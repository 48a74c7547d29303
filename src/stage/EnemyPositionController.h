#pragma once
// Places an enemy and its dummy at the stage layout variant's position while the stage spawns,
// and holds the ragdoll frozen there for the first two physics steps.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class MoveEnemy;
class RagController;
class StageParamater;

class EnemyPositionController : public platform::Component {
public:
    std::vector<platform::Vector3> positions;
    std::vector<platform::Quaternion> rotations;
    int index = 0;
    platform::Ref<platform::GameObject> dummy;
    platform::Ref<RagController> ragController;
    platform::Ref<StageParamater> stageParamater;
    int buffer = 0;
    platform::Ref<MoveEnemy> moveEnemy;
    std::string Change_Enemy_Position;
    std::string StageChange;

    void Awake() override;
    void FixedUpdate() override;

private:
    bool HasPlace() const;
    void ReadVariantIndex();
    void Place(bool lookUpMovement);
};

}  // namespace game
