#include "platform/physics/PhysicsDynamicsWorld.h"

#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
Rigidbody* ownerOf(btRigidBody* b) {
    if (b->isStaticOrKinematicObject() || !b->isActive() || b->getUserIndex() != 1) return nullptr;
    return static_cast<Rigidbody*>(b->getUserPointer());
}
}  // namespace

void PhysicsDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        Rigidbody* rb = ownerOf(b);
        if (!rb) continue;
        if (rb->drag > 0) b->setLinearVelocity(b->getLinearVelocity() / (1 + rb->drag * timeStep));
        if (rb->angularDrag > 0) b->setAngularVelocity(b->getAngularVelocity() / (1 + rb->angularDrag * timeStep));
    }
    btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
}

void PhysicsDynamicsWorld::integrateTransforms(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* b = m_nonStaticRigidBodies[i];
        Rigidbody* rb = ownerOf(b);
        if (!rb || rb->maxAngularVelocity <= 0) continue;
        btVector3 w = b->getAngularVelocity();
        btScalar len = w.length();
        if (len > rb->maxAngularVelocity) b->setAngularVelocity(w * (rb->maxAngularVelocity / len));
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

}  // namespace platform
