#include "platform/physics/Joint.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsDynamicsWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
// x along `axis`, y along the secondary axis made orthogonal, z completing the frame.
btMatrix3x3 frameBasis(Vector3 axis, Vector3 secondary) {
    btVector3 x = bt::ToBt(axis);
    if (x.length2() < 1e-10f) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = bt::ToBt(secondary);
    y -= x * x.dot(y);
    if (y.length2() < 1e-10f) {
        btVector3 z;
        btPlaneSpace1(x, y, z);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

bool sameScale(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

Vector3 unscaled(Vector3 v, Vector3 scale) {
    auto div = [](float x, float s) { return std::abs(s) > 1e-6f ? x / s : x; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}
}  // namespace

Joint::Joint() = default;

Joint::~Joint() {
    if (world_) world_->removeJoint(*this);
    release();
}

void Joint::OnEnable() { PhysicsWorld::Of(gameObject()->engine()).addJoint(*this); }

void Joint::OnDisable() {
    if (world_) world_->removeJoint(*this);
}

bool Joint::tryBuild() {
    if (!world_ || constraint_) return constraint_ != nullptr;
    Rigidbody* own = GetComponent<Rigidbody>();
    if (!own || !own->inWorld()) return false;
    Rigidbody* other = connectedBody.get();
    if (connectedBody.raw() && (!other || !other->inWorld())) return false;

    btRigidBody& a = *own->body();
    btRigidBody& b = other ? *other->body() : btTypedConstraint::getFixedBody();
    builtScale_ = transform().lossyScale();
    builtConnectedScale_ = other ? other->transform().lossyScale() : Vector3::One();

    btTransform frameA(frameBasis(axis, secondaryAxis()), bt::ToBt(Vector3::Scale(anchor, builtScale_)));
    btTransform frameB;
    if (projectionDistance > 0 && framedOwn_ == own && framedConnected_ == other && sameScale(anchor, framedAnchor_) &&
        sameScale(axis, framedAxis_) && sameScale(connectedAnchor, framedConnectedAnchor_)) {
        // A joint that holds keeps its first rest pose through a rescale, wherever the bodies are
        // now (a head pulsing under a blow would otherwise take its knocked-off pose as its rest).
        // A loose one is fitted again to where its bodies are.
        frameB = btTransform(bt::ToBt(frameBRotation_), bt::ToBt(Vector3::Scale(frameBOrigin_, builtConnectedScale_)));
    } else {
        btTransform world = a.getWorldTransform() * frameA;
        btTransform bPose = other ? b.getWorldTransform() : btTransform::getIdentity();
        frameB = bPose.inverse() * world;
        if (!autoConfigureConnectedAnchor && other)
            frameB.setOrigin(bt::ToBt(Vector3::Scale(connectedAnchor, builtConnectedScale_)));
        framedOwn_ = own;
        framedConnected_ = other;
        framedAnchor_ = anchor;
        framedAxis_ = axis;
        framedConnectedAnchor_ = connectedAnchor;
        frameBOrigin_ = unscaled(bt::FromBt(frameB.getOrigin()), builtConnectedScale_);
        frameBRotation_ = bt::FromBt(frameB.getRotation());
    }
    anchorA_ = bt::FromBt(frameA.getOrigin());
    anchorB_ = bt::FromBt(frameB.getOrigin());

    constraint_ = makeConstraint(a, b, frameA, frameB);
    if (!constraint_) return false;
    world_->dynamics().addConstraint(constraint_.get(), !enableCollision);
    builtOwn_ = own;
    builtConnected_ = other;
    builtAnchor_ = anchor;
    builtAxis_ = axis;
    builtConnectedAnchor_ = connectedAnchor;
    scaleCheckedStamp_ = connectedScaleCheckedStamp_ = 0;
    return true;
}

void Joint::release() {
    if (!constraint_) return;
    if (world_) world_->dynamics().removeConstraint(constraint_.get());
    constraint_.reset();
    builtOwn_ = nullptr;
    builtConnected_ = nullptr;
}

void Joint::refresh() {
    if (constraint_) {
        Rigidbody* other = connectedBody.get();
        // Scales are looked at again only once a transform has changed since they last matched.
        const unsigned long long ownStamp = transform().changeStamp();
        const unsigned long long otherStamp = other ? other->transform().changeStamp() : 0;
        bool stale = other != builtConnected_ || GetComponent<Rigidbody>() != builtOwn_ ||
                     (ownStamp != scaleCheckedStamp_ && !sameScale(transform().lossyScale(), builtScale_)) ||
                     !sameScale(anchor, builtAnchor_) || !sameScale(axis, builtAxis_) ||
                     !sameScale(connectedAnchor, builtConnectedAnchor_) ||
                     (other && otherStamp != connectedScaleCheckedStamp_ &&
                      !sameScale(other->transform().lossyScale(), builtConnectedScale_));
        if (!stale) {
            scaleCheckedStamp_ = ownStamp;
            connectedScaleCheckedStamp_ = otherStamp;
            return;
        }
        release();
    }
    tryBuild();
}

Vector3 Joint::worldAnchor() const {
    if (!constraint_) return transform().TransformPoint(anchor);
    return bt::FromBt(constraint_->getRigidBodyA().getWorldTransform() * bt::ToBt(anchorA_));
}

Vector3 Joint::connectedWorldAnchor() const {
    if (!constraint_) return worldAnchor();
    return bt::FromBt(constraint_->getRigidBodyB().getWorldTransform() * bt::ToBt(anchorB_));
}

void Joint::project() {
    if (!constraint_ || projectionDistance <= 0) return;
    btRigidBody& a = constraint_->getRigidBodyA();
    const btRigidBody& b = constraint_->getRigidBodyB();
    if (a.isStaticOrKinematicObject() || !a.isActive()) return;
    const btVector3 error = a.getWorldTransform() * bt::ToBt(anchorA_) - b.getWorldTransform() * bt::ToBt(anchorB_);
    if (error.length2() <= projectionDistance * projectionDistance) return;
    btTransform pose = a.getWorldTransform();
    pose.setOrigin(pose.getOrigin() - error);
    // The parent's pose may put the anchor inside a wall or the floor: the part stops at the surface
    // and the joint is left to the solver from there.
    const btVector3 n = PhysicsDynamicsWorld::clipToStatic(world_->dynamics(), a, pose);
    a.proceedToTransform(pose);
    // Moving with the connected body: what drove the anchors apart is gone with the gap.
    const btVector3 w = b.getAngularVelocity();
    btVector3 v = b.getLinearVelocity() + w.cross(pose.getOrigin() - b.getCenterOfMassPosition());
    if (const btScalar into = v.dot(n); into < 0) v -= n * into;
    a.setLinearVelocity(v);
    a.setAngularVelocity(w);
}

}  // namespace platform
