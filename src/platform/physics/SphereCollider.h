/*
 * Describes a sphere to the collider base: the shape key holds the radius alone, while the centre
 * goes separately and plays no part in it.
 */
#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsField.h"

namespace platform {

class SphereCollider : public Collider {
public:
    PhysicsField<Vector3> center;
    PhysicsField<float> radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const override;
    ShapeKey shapeKey() const override { return {radius, 0, 0, 0, 0, 0}; }
    Vector3 localCenter() const override { return center; }
    Vector3 shapeScaling(Vector3 lossyScale) const override;
};

}  // namespace platform
