#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/SoftJointLimit.h"

namespace platform {

// A ball joint with a twist range about `axis` and swing cones about `swingAxis` and the third axis.
class CharacterJoint : public Joint {
public:
    Vector3 swingAxis{0, 1, 0};
    SoftJointLimit lowTwistLimit{-20, 0, 0};
    SoftJointLimit highTwistLimit{70, 0, 0};
    SoftJointLimit swing1Limit{40, 0, 0};
    SoftJointLimit swing2Limit{40, 0, 0};

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
    Vector3 secondaryAxis() const override { return swingAxis; }
};

}  // namespace platform
