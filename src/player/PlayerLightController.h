#pragma once
// The stage's directional light turning with the player while an enemy is engaged, so the fought
// enemy stays lit from the same side; otherwise the light keeps its start rotation.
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

    void Start() override;
    void Update() override;
};

}  // namespace game
