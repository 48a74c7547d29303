/*
 * Builds a Bullet sphere from the radius, with its sign dropped and a floor of 1e-4, and scales it
 * evenly.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/BulletConvert.h"

namespace platform {

RAGTAP_COMPONENT(SphereCollider, r) {
    r.Field("isTrigger", &SphereCollider::isTrigger);
    r.Field("center", &SphereCollider::center);
    r.Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::buildShape(bool) const {
    return std::make_unique<btSphereShape>(std::max(std::abs(radius), 1e-4f));
}

Vector3 SphereCollider::shapeScaling(Vector3 s) const {
    // The largest axis wins, so the sphere stays round: (1, -3, 2) becomes (3, 3, 3).
    float u = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z), 1e-4f});
    return {u, u, u};
}

}  // namespace platform
