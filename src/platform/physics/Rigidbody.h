#pragma once
// A simulated body. Its pose is its object's pivot; colliders on the object and below it (down to
// the next body) form its compound shape. Scene-set fields may be written at any time: the world
// applies what changed before each step, and touches Bullet only on a real change.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/PhysicsField.h"

class btCompoundShape;
class btRigidBody;

namespace platform {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    PhysicsField<float> mass = 1.0f;
    float drag = 0;
    float angularDrag = 0.05f;
    PhysicsField<bool> useGravity = true;
    PhysicsField<bool> isKinematic = false;
    PhysicsField<RigidbodyConstraints> constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 50;  // rad/s; the ragdoll drive asks for far more than a body should turn

    Rigidbody();
    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;

    // Velocities. While kinematic a body reports the motion Bullet derives from its moves; what is set
    // then is kept and taken up again when it turns dynamic.
    Vector3 velocity() const;
    void set_velocity(Vector3 v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(Vector3 w);

    // The body's pose; setting it teleports the body and its object at once.
    Vector3 position() const;
    Quaternion rotation() const;
    void set_position(Vector3 p);
    void set_rotation(Quaternion q);
    // Take effect at the next step: a kinematic body travels there (and pushes what it meets), a
    // dynamic one is placed there keeping its velocities. A move wins over a transform write of the same step.
    // A rotation move turns the body only about the world axes its constraints leave free.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    // Forces act for exactly one step; impulses at once. Each call wakes the body; kinematic bodies ignore them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

    bool freezeRotation() const { return HasFlag(constraints, RigidbodyConstraints::FreezeRotation); }
    void set_freezeRotation(bool on);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    Vector3 worldCenterOfMass() const { return position(); }
    Vector3 inertiaTensor() const;  // diagonal, in the body's frame
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Internals for the physics kind.
    btRigidBody* body() const { return body_.get(); }
    bool inWorld() const { return inWorld_; }
    bool simulatedKinematic() const { return appliedKinematic_; }
    Collider* colliderAt(int child) const;
    Vector3 preStepVelocity() const { return preStepVelocity_; }

private:
    friend class PhysicsWorld;
    friend class Collider;

    void create();
    void attach(Collider& c);
    void detach(Collider& c);
    void rebuildCompound();
    void updateMassProperties();
    void applySettings();           // scene fields -> Bullet, on change only
    void syncFromTransform(bool withMoves);  // transform writes (and pending moves) -> Bullet
    void refreshChild(Collider& c);          // a compound child's pose or scale changed?
    bool keepsRelativePose(const Collider& c) const;  // nothing between it and this body written since?
    void childPose(const Collider& c, Vector3& pos, Quaternion& rot) const;
    bool writeBack();               // Bullet -> transform; false when nothing moved
    void recordStamp();
    void reinsert();
    int filterKind() const;
    Vector3 worldInertia(Vector3 v) const;  // I_world * v
    bool acceptsForces();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> children_;  // every attached collider
    std::vector<Collider*> shaped_;    // those with a shape, parallel to the compound's children
    Vector3 inertia_{1, 1, 1};
    bool inWorld_ = false;
    bool appliedKinematic_ = false;
    float appliedMass_ = -1;
    bool appliedGravity_ = true;
    RigidbodyConstraints appliedConstraints_ = RigidbodyConstraints::None;
    int appliedLayer_ = -1;
    Vector3 heldVelocity_;         // velocities kept while kinematic
    Vector3 heldAngularVelocity_;
    unsigned long long stamp_ = 0;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    Vector3 preStepVelocity_;
    bool moved_ = false;  // a kinematic move this step: write its pose back
    bool moveNoted_ = false;  // in the world's list of pending moves
    int index_ = -1;          // place in the world's list of bodies
};

}  // namespace platform
