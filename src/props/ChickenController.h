#pragma once
// A chicken that wanders between random points of a fixed box, resting 1 to 5 s at each; half of
// them lose their outline and tag. Moved under another parent (grabbed), it stops for good.
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace game {

class ChickenController : public platform::Component {
public:
    platform::Ref<platform::Rigidbody> rb;
    float speed = 0;
    platform::Ref<platform::Animator> animCon;
    float maxX = 0;
    float minX = 0;
    float maxZ = 0;
    float minZ = 0;
    platform::Vector3 targetPos;
    int isGrabed = 0;
    bool isMoving = false;
    float idleTime = 0;
    float startDelay = 0;
    float rotationSpeed = 5;
    platform::Ref<platform::GameObject> iniParent;
    int isProps = 0;
    float gravity = 0;

    void Start() override;
    void FixedUpdate() override;

    void SetNewTarget();
    void MoveTowardsTarget();
    platform::Routine DelayedFirstTarget();

private:
    void StripOutline();
    void SetAnim(const char* parameter, bool on);
};

}  // namespace game
