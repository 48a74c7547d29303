#pragma once
// A hand of the two-hand mode, found on "RightHand" and "LeftHand": its body follows the stick
// from where the hand stood at the last press, and its child turns toward the stick while held.
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class FloatingJoystick;

class HandController : public platform::Component {
public:
    static void Reflect(platform::Reflector<HandController>& r);

    platform::Ref<FloatingJoystick> joystick;
    platform::Vector3 movementInput;
    int isTouch = 0;
    platform::Vector3 basePos;

private:
    platform::Ref<platform::Rigidbody> rb;

public:
    platform::Ref<platform::Transform> cameraTransform;
    platform::Ref<platform::GameObject> parentObject;
    platform::Quaternion handChildIniRot;
    platform::Ref<platform::GameObject> handChild;
    platform::Ref<platform::GameObject> holdingProps;  // scene value; read by the prop sensor
    float moveSpeed = 0;
    platform::Vector3 targetWorld;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    platform::Vector3 CameraRelativeInput(platform::Vector3 v) const;
    platform::Quaternion ParentRotation() const;
};

}  // namespace game
