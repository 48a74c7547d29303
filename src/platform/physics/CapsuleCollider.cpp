/*
 * Registers a capsule's fields, builds the Bullet capsule for its axis and turns an object's scale
 * into one that keeps the caps round.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/BulletConvert.h"

namespace platform {

RAGTAP_COMPONENT(CapsuleCollider, r) {
    r.Field("isTrigger", &CapsuleCollider::isTrigger);
    r.Field("center", &CapsuleCollider::center);
    r.Field("radius", &CapsuleCollider::radius);
    r.Field("height", &CapsuleCollider::height);
    r.Field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::buildShape(bool) const {
    float r = std::max(std::abs(radius), 1e-4f);
    // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1. A height
    // below the diameter gives 0, which leaves a sphere.
    float cylinder = std::max(std::abs(height) - 2 * r, 0.0f);
    switch (direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

Vector3 CapsuleCollider::shapeScaling(Vector3 s) const {
    // Length follows the axis scale, the radius the larger of the other two.
    Vector3 a{std::max(std::abs(s.x), 1e-4f), std::max(std::abs(s.y), 1e-4f), std::max(std::abs(s.z), 1e-4f)};
    // A direction other than 0 or 2 counts as y, matching the default case in buildShape; the two
    // must agree.
    int axis = (direction == 0 || direction == 2) ? direction.value() : 1;
    float radial = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) radial = std::max(radial, a[i]);
    Vector3 out{radial, radial, radial};
    out[axis] = a[axis];
    return out;
}

}  // namespace platform
