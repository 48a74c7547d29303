/*
 * Registers HingeJoint's fields and builds its Bullet hinge from the two frames that
 * Joint::tryBuild works out.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/BulletConvert.h"

namespace platform {

RAGTAP_COMPONENT(HingeJoint, r) {
    r.Field("connectedBody", &HingeJoint::connectedBody);
    r.Field("anchor", &HingeJoint::anchor);
    r.Field("axis", &HingeJoint::axis);
    r.Field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor);
    r.Field("connectedAnchor", &HingeJoint::connectedAnchor);
    r.Field("enableCollision", &HingeJoint::enableCollision);
    r.Field("projectionDistance", &HingeJoint::projectionDistance);
    r.Field("useLimits", &HingeJoint::useLimits);
    r.Field("limits", &HingeJoint::limits);
}

std::unique_ptr<btTypedConstraint> HingeJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const {
    // Bullet hinges about the frame's z: carry our x (the axis) there, keeping the frame right-handed.
    btMatrix3x3 toZ(0, 0, 1, 1, 0, 0, 0, 1, 0);
    // The product's columns are the old y, z and x, so the old x becomes the new z. Both frames
    // need the same turn, or the hinge would not read angle zero where the frames coincide.
    btTransform fa(frameA.getBasis() * toZ, frameA.getOrigin());
    btTransform fb(frameB.getBasis() * toZ, frameB.getOrigin());
    auto c = std::make_unique<btHingeConstraint>(a, b, fa, fb, false);
    // Limits are in degrees and Bullet wants radians: 90 becomes about 1.571. Without useLimits
    // the hinge turns freely.
    if (useLimits) c->setLimit(limits.min * SIMD_RADS_PER_DEG, limits.max * SIMD_RADS_PER_DEG, 0.9f, 0.3f, 1.0f);
    return c;
}

}  // namespace platform
