#pragma once
// Keeps the rigid bodies below it at their start pose: asked for live bodies at first run, it lets
// them move only until the first frame or physics step. Also a spring back to that pose, which
// only scene bindings start.
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class PlayerController;

class HandPhysicsController : public platform::Component {
public:
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
    int isActivePhysics = 0;
    std::vector<platform::Quaternion> startRotations;
    std::vector<platform::Vector3> startPositions;
    float positionLerpSpeed = 0;
    float rotationLerpSpeed = 0;
    platform::Ref<platform::Rigidbody> parentRigidbody;
    platform::Ref<PlayerController> playerController;
    int dcBuffer = 0;
    std::string isSoft;
    int isSimple = 0;
    int direction = 0;
    std::string DoubleHand;
    int stageNum = 0;
    int isActivated = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void ActivateRigidbodies();
    void DeactivateRigidbodies();
    void StayStartPositions();
};

}  // namespace game
