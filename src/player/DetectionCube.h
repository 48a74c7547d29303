#pragma once
// The player's front sensor: the first live enemy whose body part enters it becomes the engaged
// enemy, and stays engaged until 60 physics steps after it has died.
#include <string>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace game {

class HandController;
class PlayerController;

class DetectionCube : public platform::Component {
public:
    int isDetected = 0;
    platform::Ref<platform::GameObject> detectionPosition;  // the engaged enemy's core part
    platform::Ref<HandController> hc;
    platform::Ref<HandController> rhc;
    platform::Ref<HandController> lhc;
    int deadBuffer = 0;
    std::string HandType;
    std::string DoubleHand;
    int stageNum = 0;
    platform::Ref<PlayerController> pc;

    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
    void FixedUpdate() override;

    // Whether the two-hand mode is on for the flag value `mode` at level `level`.
    static bool TwoHandMode(const std::string& mode, int level);

private:
    void FindHands();
};

}  // namespace game
