#include "platform/physics/PhysicsDynamicsWorld.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
Rigidbody* ownerOf(btRigidBody* b) {
    if (b->isStaticOrKinematicObject() || !b->isActive() || b->getUserIndex() != 1) return nullptr;
    return static_cast<Rigidbody*>(b->getUserPointer());
}

// Before the solver as well as after it: a blow far off a body's middle (a lethal throw lands where
// the fist met the part, which the hit-stop has since carried away) hands it a spin of a thousand
// radians a second, and the joints and contacts would pass that on to the whole body as speed.
void capSpin(btRigidBody& b, const Rigidbody& rb) {
    if (rb.maxAngularVelocity <= 0) return;
    const btVector3 w = b.getAngularVelocity();
    const btScalar len = w.length();
    if (len > rb.maxAngularVelocity) b.setAngularVelocity(w * (rb.maxAngularVelocity / len));
}

// What a body must not pass: solids that never move (walls, floors), never triggers; with
// `kinematicToo`, also bodies moved by code (Bullet flags those static as well).
struct StaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    StaticSweep(const btVector3& from, const btVector3& to, bool kinematicToo)
        : ClosestConvexResultCallback(from, to), kinematicToo(kinematicToo) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o->isStaticObject() || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        if (!kinematicToo && o->getUserIndex2() != PhysicsWorld::Static) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    bool kinematicToo;
};
}  // namespace

void PhysicsDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        Rigidbody* rb = ownerOf(b);
        if (!rb) continue;
        if (rb->drag > 0) b->setLinearVelocity(b->getLinearVelocity() / (1 + rb->drag * timeStep));
        if (rb->angularDrag > 0) b->setAngularVelocity(b->getAngularVelocity() / (1 + rb->angularDrag * timeStep));
        capSpin(*b, *rb);
    }
    btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
}

void PhysicsDynamicsWorld::integrateTransforms(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (Rigidbody* rb = ownerOf(b)) capSpin(*b, *rb);
    }
    sweepFastBodies(timeStep);
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (const Stop& s : stops_) {
        s.body->proceedToTransform(s.pose);
        const btVector3 v = s.body->getLinearVelocity();
        const btScalar into = v.dot(s.normal);
        if (into < 0) s.body->setLinearVelocity(v - s.normal * into);
    }
    if (afterIntegrate) afterIntegrate();
}

namespace {
// The shape's middle and thinnest half-size, in the body's frame (its pivot need not be inside).
struct ShapeMiddle {
    btVector3 mid;
    btScalar thin;
};
ShapeMiddle middleOf(const btRigidBody& b) {
    btVector3 lo, hi;
    b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    return {(lo + hi) * btScalar(0.5), half[half.minAxis()]};
}

// `sink`: how far past the surface the middle may still go, left to the contacts to push back.
btVector3 clip(const btCollisionWorld& world, const btRigidBody& b, const ShapeMiddle& shape, btScalar radius,
               btScalar sink, bool kinematicToo, btTransform& to) {
    const btVector3 from = b.getWorldTransform() * shape.mid;
    const btVector3 motion = to * shape.mid - from;
    if (motion.length2() < btScalar(1e-12)) return btVector3(0, 0, 0);
    btSphereShape sphere(radius);
    StaticSweep hit(from, from + motion, kinematicToo);
    hit.m_collisionFilterGroup = b.getBroadphaseHandle()->m_collisionFilterGroup;
    hit.m_collisionFilterMask = b.getBroadphaseHandle()->m_collisionFilterMask;
    world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), from + motion), hit);
    if (!hit.hasHit()) return btVector3(0, 0, 0);
    btVector3 n = hit.m_hitNormalWorld;
    if (n.length2() < btScalar(1e-12)) return btVector3(0, 0, 0);
    n.normalize();
    // Up to the surface, then the rest of the way along it.
    btVector3 rest = motion * (1 - hit.m_closestHitFraction);
    const btScalar into = rest.dot(n);
    if (into >= -sink) return btVector3(0, 0, 0);
    rest -= n * (into + sink);
    const btVector3 at = from + motion * hit.m_closestHitFraction + rest;
    to.setOrigin(at - to.getBasis() * shape.mid);
    return n;
}
}  // namespace

btVector3 PhysicsDynamicsWorld::clipToStatic(const btCollisionWorld& world, const btRigidBody& b, btTransform& to) {
    if (!b.getBroadphaseHandle()) return btVector3(0, 0, 0);
    const ShapeMiddle shape = middleOf(b);
    if (shape.thin <= 0) return btVector3(0, 0, 0);
    // A part may be pressed into a surface by its own half-size, which the contacts undo; not farther.
    return clip(world, b, shape, shape.thin * btScalar(0.05), shape.thin, false, to);
}

void PhysicsDynamicsWorld::sweepFastBodies(btScalar timeStep) {
    stops_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (b->isStaticOrKinematicObject() || !b->isActive() || !b->getBroadphaseHandle()) continue;
        const ShapeMiddle shape = middleOf(*b);
        if (shape.thin <= 0) continue;
        // A bound on how far the middle moves, before working out where it goes.
        const btScalar reach =
            (b->getLinearVelocity().length() + b->getAngularVelocity().length() * shape.mid.length()) * timeStep;
        if (reach <= shape.thin) continue;
        btTransform predicted;
        b->predictIntegratedTransform(timeStep, predicted);
        const btVector3 motion = predicted * shape.mid - b->getWorldTransform() * shape.mid;
        if (motion.length2() <= shape.thin * shape.thin) continue;
        // Smaller than the shape, so that a body lying on the floor does not touch it with its sphere.
        // Kinematic bodies stop a fast body as well, as they always have.
        const btVector3 n = clip(*this, *b, shape, shape.thin * btScalar(0.5), 0, true, predicted);
        if (n.isZero()) continue;
        stops_.push_back({b, predicted, n});
    }
}

}  // namespace platform
