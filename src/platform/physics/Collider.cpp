/*
 * Keeps a collider's Bullet shape, and the collision object it may own, in step with its
 * component. Enabling adds it to the physics world; ensureShape then builds a shape at unit scale
 * and applyScale fits it to the object. An owned object borrows that shape, so the shape has to
 * exist first and outlive it. The shape key and the transform's change stamp let an unchanged
 * collider skip the work.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
constexpr float kFriction = 0.6f;
constexpr float kBoxMargin = 0.04f;

Vector3 absScale(Vector3 s) {
    auto a = [](float v) { return std::max(std::abs(v), 1e-4f); };
    return {a(s.x), a(s.y), a(s.z)};
}
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // The world and the host body refer to this collider, so both let go of it before its shape is
    // freed.
    if (world_) world_->removeCollider(*this);
    if (host_) host_->detach(*this);
    destroyOwnObject();
}

void Collider::OnEnable() { PhysicsWorld::Of(gameObject()->engine()).addCollider(*this); }

void Collider::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

Vector3 Collider::worldCenter() const {
    return transform().position() + transform().rotation() * Vector3::Scale(localCenter(), transform().lossyScale());
}

Vector3 Collider::shapeScaling(Vector3 lossyScale) const { return absScale(lossyScale); }

btTransform Collider::ownPose() const { return bt::Pose(worldCenter(), transform().rotation()); }

bool Collider::ensureShape(bool staticHost) {
    ShapeKey key = shapeKey();
    if (shape_ && key == builtKey_ && staticHost == builtForStatic_) return false;
    shape_ = buildShape(staticHost);
    builtKey_ = key;
    builtForStatic_ = staticHost;
    // A fresh shape is at unit scale, so the record is reset first; otherwise applyScale could
    // find the old scaling unchanged and skip the new shape.
    appliedScaling_ = {1, 1, 1};
    applyScale();
    return true;
}

bool Collider::applyScale() {
    if (!shape_) return false;
    Vector3 s = shapeScaling(transform().lossyScale());
    if ((s - appliedScaling_).sqrMagnitude() < 1e-12f) return false;
    appliedScaling_ = s;
    if (shape_->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Keep the margin inside small boxes: zero it while rescaling, then fit it to the new size.
        auto* box = static_cast<btBoxShape*>(shape_.get());
        box->setMargin(0);
        box->setLocalScaling(bt::ToBt(s));
        btVector3 half = box->getHalfExtentsWithMargin();
        box->setMargin(std::min(kBoxMargin, 0.2f * half[half.minAxis()]));
    } else {
        shape_->setLocalScaling(bt::ToBt(s));
    }
    return true;
}

int Collider::ownKind() const {
    if (alwaysOwnsObject()) return PhysicsWorld::Moving;
    if (!isTrigger) return PhysicsWorld::Static;
    // A trigger under a body or a character controller is expected to travel with it, so it counts
    // as moving, not static.
    if (attached_ || gameObject()->GetComponentInParent<CharacterController>()) return PhysicsWorld::Moving;
    return PhysicsWorld::Static;
}

void Collider::createOwnObject() {
    if (!shape_ || object_ || !world_) return;
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(this);
    object_->setUserIndex(2);
    object_->setFriction(kFriction);
    int kind = ownKind();
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (isTrigger) flags = btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
    else if (kind == PhysicsWorld::Moving) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    object_->setCollisionFlags(flags);
    // Bullet lets idle objects fall asleep; this keeps a kinematic one active even while it stands
    // still.
    if (flags & btCollisionObject::CF_KINEMATIC_OBJECT) object_->forceActivationState(DISABLE_DEACTIVATION);
    btTransform pose = ownPose();
    object_->setWorldTransform(pose);
    object_->setInterpolationWorldTransform(pose);
    syncedStamp_ = transform().changeStamp();
    refreshedStamp_ = 0;
    refreshedCenter_ = localCenter();  // placed at it just now
    builtLayer_ = gameObject()->layer();
    builtKind_ = kind;
    world_->insert(*object_, builtLayer_, static_cast<PhysicsWorld::Kind>(kind), isTrigger);
}

void Collider::destroyOwnObject() {
    if (!object_) return;
    // Bullet's world holds a plain pointer to the object, so it is taken out before being freed.
    if (world_) world_->extract(*object_);
    object_.reset();
    builtKind_ = -1;
}

void Collider::syncOwnObject(bool force) {
    if (!object_) return;
    // The stamp belongs to the transform, so a pose changed by the collider's own centre needs
    // `force`.
    if (!force && transform().changeStamp() == syncedStamp_) return;
    btTransform pose = ownPose();
    object_->setWorldTransform(pose);
    object_->setInterpolationWorldTransform(pose);
    // Refreshes the broadphase box at once, so sweeps and queries made before the next step find
    // the object at its new pose.
    if (world_) world_->dynamics().updateSingleAabb(object_.get());
    syncedStamp_ = transform().changeStamp();
}

}  // namespace platform
