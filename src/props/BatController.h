#pragma once
// A bat the player swings with the joystick while an enemy is engaged: it leaves its parent, hangs
// at the spot it was in when the engagement began, and follows the stick's offset from there.
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class DetectionCube;
class FloatingJoystick;

class BatController : public platform::Component {
public:
    platform::Ref<FloatingJoystick> joystick;
    platform::Vector3 movementInput;
    float speed = 1;
    int isTouch = 0;
    platform::Vector3 iniPos;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<DetectionCube> dc;
    platform::Ref<platform::Transform> cameraTransform;
    platform::Ref<platform::GameObject> parentObject;
    int isReset = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Engaged();
    bool warnedSensor_ = false;
};

}  // namespace game
