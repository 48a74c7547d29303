#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsField.h"

namespace platform {

// A capsule along one local axis: direction 0 = x, 1 = y, 2 = z. Height includes both caps.
class CapsuleCollider : public Collider {
public:
    PhysicsField<Vector3> center;
    PhysicsField<float> radius = 0.5f;
    PhysicsField<float> height = 2.0f;
    PhysicsField<int> direction = 1;

protected:
    std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const override;
    ShapeKey shapeKey() const override { return {radius, height, static_cast<double>(direction), 0, 0, 0}; }
    Vector3 localCenter() const override { return center; }
    Vector3 shapeScaling(Vector3 lossyScale) const override;
};

}  // namespace platform
