/*
 * Registers the joint's fields and turns its limits, given in degrees, into a Bullet cone-twist
 * constraint. Both frames arrive from the caller; only a copy of A's is changed, to fit an uneven
 * twist range into Bullet's symmetric one.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/BulletConvert.h"

namespace platform {

RAGTAP_COMPONENT(CharacterJoint, r) {
    r.Field("connectedBody", &CharacterJoint::connectedBody);
    r.Field("anchor", &CharacterJoint::anchor);
    r.Field("axis", &CharacterJoint::axis);
    r.Field("autoConfigureConnectedAnchor", &CharacterJoint::autoConfigureConnectedAnchor);
    r.Field("connectedAnchor", &CharacterJoint::connectedAnchor);
    r.Field("enableCollision", &CharacterJoint::enableCollision);
    r.Field("projectionDistance", &CharacterJoint::projectionDistance);
    r.Field("swingAxis", &CharacterJoint::swingAxis);
    r.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
    r.Field("highTwistLimit", &CharacterJoint::highTwistLimit);
    r.Field("swing1Limit", &CharacterJoint::swing1Limit);
    r.Field("swing2Limit", &CharacterJoint::swing2Limit);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                                  const btTransform& frameB) const {
    // Bullet's twist range is symmetric: turn A's frame to the middle of [low, high].
    float low = lowTwistLimit.limit, high = highTwistLimit.limit;
    // Limits given in reverse order are swapped, so the half range is never negative.
    if (high < low) std::swap(low, high);
    // The defaults of -20 and 70 give a middle of 25 degrees and a half range of 45, the same span
    // measured from the turned frame.
    float mid = (low + high) * 0.5f * SIMD_RADS_PER_DEG;
    float half = (high - low) * 0.5f * SIMD_RADS_PER_DEG;
    btTransform fa = frameA;
    // Multiplying on the right turns the frame about its own x, the twist axis, and leaves its
    // origin in place.
    fa.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), mid)));
    auto c = std::make_unique<btConeTwistConstraint>(a, b, fa, frameB);
    // Bullet's first swing span turns about the frame's z, the second about its y (the swing axis).
    c->setLimit(swing2Limit.limit * SIMD_RADS_PER_DEG, swing1Limit.limit * SIMD_RADS_PER_DEG, half, 0.9f, 0.3f, 1.0f);
    return c;
}

}  // namespace platform
