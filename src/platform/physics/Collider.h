#pragma once
// Base of every collision shape. A solid collider joins the compound of the nearest enabled
// rigid body on its object or above it; otherwise (and always for triggers and character
// controllers) it owns a collision object of its own.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsField.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace platform {

class Mesh;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    // What a shape was built from; a change rebuilds it.
    using ShapeKey = std::array<double, 6>;

    PhysicsField<bool> isTrigger = false;  // switchable at run time

    Collider();
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    // The nearest enabled rigid body on this object or above it (for triggers too).
    Rigidbody* attachedRigidbody() const { return attached_.get(); }
    // The centre of the shape in world space.
    Vector3 worldCenter() const;

protected:
    // The shape at unit scale, or null when there is nothing to build yet (a mesh collider without mesh).
    virtual std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const = 0;
    virtual ShapeKey shapeKey() const = 0;
    virtual Vector3 localCenter() const { return {}; }
    // The scaling that reaches the shape for an object scale (spheres scale uniformly).
    virtual Vector3 shapeScaling(Vector3 lossyScale) const;
    virtual bool alwaysOwnsObject() const { return false; }
    // The mesh the shape is built from, whose edits no field write announces.
    virtual const Mesh* shapeMesh() const { return nullptr; }
    // Pose of an owned collision object.
    virtual btTransform ownPose() const;
    PhysicsWorld* world() const { return world_; }
    btCollisionShape* shape() const { return shape_.get(); }
    btCollisionObject* ownObject() const { return object_.get(); }
    void syncOwnObjectNow() { syncOwnObject(true); }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    bool ensureShape(bool staticHost);  // true when the shape object was replaced
    bool applyScale();                  // true when the scaling changed
    void createOwnObject();
    void destroyOwnObject();
    void syncOwnObject(bool force);
    int ownKind() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    ShapeKey builtKey_{};
    bool builtForStatic_ = false;
    Vector3 appliedScaling_{1, 1, 1};
    Rigidbody* host_ = nullptr;  // the body whose compound holds shape_
    Ref<Rigidbody> attached_;
    std::unique_ptr<btCollisionObject> object_;  // owned collision object, when not in a compound
    bool builtTrigger_ = false;
    bool homed_ = false;
    int builtLayer_ = -1;
    int builtKind_ = -1;
    unsigned long long syncedStamp_ = 0;
    int index_ = -1;        // place in the world's list of colliders
    bool recheck_ = false;  // not settled by its last sync: the next looks at all of it
    // What the last sync saw; equal stamps mean nothing it reads has moved since.
    Rigidbody* nearest_ = nullptr;
    unsigned long long nearestStructure_ = 0, nearestBodies_ = 0;
    unsigned long long refreshedStamp_ = 0, refreshedHostStamp_ = 0;
    Vector3 refreshedCenter_;
    // When the pose in the compound was last worked out (0: not since the compound was built).
    unsigned long long relativeAt_ = 0, relativeStructure_ = 0;
    Vector3 childPosition_;  // pose inside the host body's compound
    Quaternion childRotation_;
};

}  // namespace platform
