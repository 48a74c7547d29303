/*
 * Registers FixedJoint's fields and supplies the Bullet constraint that Joint::tryBuild adds to
 * the world.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "platform/physics/BulletConvert.h"

namespace platform {

RAGTAP_COMPONENT(FixedJoint, r) {
    r.Field("connectedBody", &FixedJoint::connectedBody);
    r.Field("anchor", &FixedJoint::anchor);
    r.Field("axis", &FixedJoint::axis);
    r.Field("autoConfigureConnectedAnchor", &FixedJoint::autoConfigureConnectedAnchor);
    r.Field("connectedAnchor", &FixedJoint::connectedAnchor);
    r.Field("enableCollision", &FixedJoint::enableCollision);
    r.Field("projectionDistance", &FixedJoint::projectionDistance);
}

std::unique_ptr<btTypedConstraint> FixedJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const {
    // The frames go in unchanged: with no free axis, it does not matter which way their x points.
    // The constraint refers to both bodies, so Joint::refresh releases it and builds anew when
    // either is swapped.
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace platform
