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
    btVector3 half(std::max(std::abs(size.x) * 0.5f, 1e-4f), std::max(std::abs(size.y) * 0.5f, 1e-4f),
                   std::max(std::abs(size.z) * 0.5f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));
    return box;
}

}  // namespace platform
