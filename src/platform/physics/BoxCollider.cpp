/*
 * Registers the box's fields and builds its Bullet shape from the size, before any object scale is
 * applied.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/physics/BulletConvert.h"

namespace platform {

RAGTAP_COMPONENT(BoxCollider, r) {
    r.Field("isTrigger", &BoxCollider::isTrigger);
    r.Field("center", &BoxCollider::center);
    r.Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(bool) const {
    const Vector3 s = size;
    btVector3 half(std::max(std::abs(s.x) * 0.5f, 1e-4f), std::max(std::abs(s.y) * 0.5f, 1e-4f),
                   std::max(std::abs(s.z) * 0.5f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    // A thinnest side of 0.1 has a half extent of 0.05 and so a margin of 0.01, well inside the
    // box.
    box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));
    return box;
}

}  // namespace platform
