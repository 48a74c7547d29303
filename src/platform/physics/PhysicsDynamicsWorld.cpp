#include "platform/physics/PhysicsDynamicsWorld.h"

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

// What a fast body must not pass: solids that never move (walls, floors), never triggers.
struct StaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    StaticSweep(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o->isStaticObject() || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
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

void PhysicsDynamicsWorld::sweepFastBodies(btScalar timeStep) {
    stops_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        if (b->isStaticOrKinematicObject() || !b->isActive() || !b->getBroadphaseHandle()) continue;
        // The shape's middle and thinnest half-size, in the body's frame (its pivot need not be inside).
        btVector3 lo, hi;
        b->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * btScalar(0.5);
        const btScalar thin = half[half.minAxis()];
        if (thin <= 0) continue;
        const btVector3 mid = (lo + hi) * btScalar(0.5);
        // A bound on how far the middle moves, before working out where it goes.
        const btScalar reach =
            (b->getLinearVelocity().length() + b->getAngularVelocity().length() * mid.length()) * timeStep;
        if (reach <= thin) continue;
        btTransform predicted;
        b->predictIntegratedTransform(timeStep, predicted);
        const btVector3 from = b->getWorldTransform() * mid;
        const btVector3 to = predicted * mid;
        const btVector3 motion = to - from;
        if (motion.length2() <= thin * thin) continue;
        ++sweeps_;
        // Smaller than the shape, so that a body lying on the floor does not touch it with its sphere.
        btSphereShape sphere(thin * btScalar(0.5));
        StaticSweep hit(from, to);
        hit.m_collisionFilterGroup = b->getBroadphaseHandle()->m_collisionFilterGroup;
        hit.m_collisionFilterMask = b->getBroadphaseHandle()->m_collisionFilterMask;
        convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                        btTransform(btQuaternion::getIdentity(), to), hit);
        if (!hit.hasHit()) continue;
        btVector3 n = hit.m_hitNormalWorld;
        if (n.length2() < btScalar(1e-12)) continue;
        n.normalize();
        ++sweepHits_;
        // Up to the surface, then the rest of the way along it.
        btVector3 rest = motion * (1 - hit.m_closestHitFraction);
        const btScalar into = rest.dot(n);
        if (into < 0) rest -= n * into;
        const btVector3 at = from + motion * hit.m_closestHitFraction + rest;
        predicted.setOrigin(at - predicted.getBasis() * mid);
        stops_.push_back({b, predicted, n});
    }
}

}  // namespace platform
