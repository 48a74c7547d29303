#pragma once
#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the collider's body, if any
    Transform* transform = nullptr;    // the body's transform, else the collider's
};

}  // namespace platform
