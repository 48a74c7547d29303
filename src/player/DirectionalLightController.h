#pragma once
// Holds PlayerLightController, the stage light that turns with the player while an enemy is
// engaged. Only its fields are here so far; the turning comes with the camera rig work.
#include "platform/core/Core.h"

namespace game {

class PlayerController;

class PlayerLightController : public platform::Component {
public:
    platform::Ref<platform::Transform> directionalLight;
    float rotationSpeed = 5;
    float angleThreshold = 10;

private:
    platform::Quaternion initialRotation;
    platform::Quaternion initialOffset;
    platform::Quaternion lastRotation;

public:
    platform::Ref<PlayerController> playerController;
    int isDelighed = 0;
};

}  // namespace game
