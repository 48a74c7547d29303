#include "platform/physics/ContactDispatcher.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace platform {

namespace {
// Jointed: a body with a constraint that keeps it from colliding with its partner (every joint of ours).
bool jointed(const btCollisionObject* o) {
    const btRigidBody* b = btRigidBody::upcast(o);
    return b && b->getNumConstraintRefs() > 0;
}
}  // namespace

btPersistentManifold* ContactDispatcher::getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) {
    btPersistentManifold* m = btCollisionDispatcher::getNewManifold(b0, b1);
    if (m && !jointed(b0) && !jointed(b1) && m->getContactBreakingThreshold() < kFreeBodyBreakingThreshold)
        m->setContactBreakingThreshold(kFreeBodyBreakingThreshold);
    return m;
}

}  // namespace platform
