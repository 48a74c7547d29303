#pragma once
// An upright capsule moved by Move(): it slides along what it touches, climbs steps up to
// `stepOffset`, stands on slopes up to `slopeLimit` degrees. It is no rigid body: it blocks dynamic
// bodies and raises contacts and triggers, but never pushes anything itself.
#include <vector>

#include "platform/physics/CollisionFlags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsField.h"

namespace platform {

class CharacterController : public Collider {
public:
    PhysicsField<Vector3> center;
    PhysicsField<float> radius = 0.5f;
    PhysicsField<float> height = 2.0f;
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;        // accepted from scene data; the sweeps keep their own small gap
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units) and resolves collisions; a disabled controller does nothing.
    CollisionFlags Move(Vector3 motion);
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    Vector3 velocity() const { return velocity_; }

protected:
    std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const override;
    ShapeKey shapeKey() const override { return {radius, height, 0, 0, 0, 0}; }
    Vector3 localCenter() const override { return center; }
    Vector3 shapeScaling(Vector3 lossyScale) const override;
    bool alwaysOwnsObject() const override { return true; }
    btTransform ownPose() const override;

private:
    struct SweepHit {
        bool hit = false;
        float fraction = 1;
        Vector3 normal;
        Vector3 point;
        Collider* collider = nullptr;
    };
    void noteTouch(const SweepHit& h) const;
    SweepHit sweep(Vector3 from, Vector3 to) const;
    Vector3 slide(Vector3 pos, Vector3 motion, bool sidePass, int& flags) const;
    Vector3 depenetrate(Vector3 pos) const;
    bool walkable(Vector3 normal) const;
    void placeAt(Vector3 capsuleCenter);

    friend class ContactTracker;
    // Dynamic bodies the last moves ran into: Bullet sees no contact across the sweep's gap, so the
    // controller reports these itself.
    struct Touch {
        Ref<Collider> other;
        Vector3 point, normal;
    };
    mutable std::vector<Touch> touches_;
    bool grounded_ = false;
    CollisionFlags flags_ = CollidedNone;
    Vector3 velocity_;
};

}  // namespace platform
