/*
 * Describes a box collider whose shape key holds only the size, so a new size rebuilds the shape
 * while a moved center does not.
 */
#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsField.h"

namespace platform {

class BoxCollider : public Collider {
public:
    PhysicsField<Vector3> center;
    PhysicsField<Vector3> size = Vector3{1, 1, 1};

protected:
    std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const override;
    ShapeKey shapeKey() const override { return {size->x, size->y, size->z, 0, 0, 0}; }
    Vector3 localCenter() const override { return center; }
};

}  // namespace platform
