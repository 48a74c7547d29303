#pragma once
// A trigger volume of the grab remnants: links both hands into the player in the two-hand mode,
// goes away with the "Default" grab objects, and under conditions that need two player fields no
// code writes, switches off the outline of a prop inside it.
#include <string>

#include "platform/core/Core.h"

namespace game {

class HandController;
class PlayerController;

class DetectionObject : public platform::Component {
public:
    int isDetected = 0;
    platform::Ref<platform::GameObject> detectionPosition;
    platform::Ref<HandController> hc;
    platform::Ref<HandController> rhc;
    platform::Ref<HandController> lhc;
    platform::Ref<PlayerController> pc;
    int deadBuffer = 0;
    std::string Grab_Object;
    std::string DoubleHand;
    int stageNum = 0;

    void Start() override;
    void OnTriggerStay(platform::Collider* other) override;

private:
    static HandController* HandOn(const char* objectName);
    void HoldWithNearerHand(platform::GameObject* prop);
    static void OutlineOff(platform::GameObject* prop);
};

}  // namespace game
