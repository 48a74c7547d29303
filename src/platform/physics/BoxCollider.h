#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

protected:
    std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const override;
    ShapeKey shapeKey() const override { return {size.x, size.y, size.z, 0, 0, 0}; }
    Vector3 localCenter() const override { return center; }
};

}  // namespace platform
