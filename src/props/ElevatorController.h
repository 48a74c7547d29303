#pragma once
// An elevator that shakes the camera while its rider lives; 59 steps after the rider is seen dead
// its doors open on "2 F", and 60 steps later the police enemy reacts.
#include "platform/core/Core.h"
#include "platform/ui/Text.h"

namespace game {

class RagController;

class ElevatorController : public platform::Component {
public:
    platform::Ref<platform::GameObject> ragInElevator;
    platform::Ref<platform::Text> floorText;
    int isOpen = 0;
    platform::Ref<platform::GameObject> door1;
    platform::Ref<platform::GameObject> door2;
    platform::Vector3 targetPos;
    platform::Vector3 targetPos2;
    int gBuffer = 0;
    platform::Ref<RagController> police;
    int buffer = 0;

    void FixedUpdate() override;

    void OpenDoors();
    platform::Routine BlinkFloorText();

private:
    void Shake();
    RagController* Rider();
    bool warnedRider_ = false;
    bool warnedShake_ = false;
};

}  // namespace game
