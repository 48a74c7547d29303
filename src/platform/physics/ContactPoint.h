#pragma once
#include "platform/core/Math.h"

namespace platform {

class Collider;

// One point of a contact, seen from the receiving side: the normal points from the other collider
// towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace platform
