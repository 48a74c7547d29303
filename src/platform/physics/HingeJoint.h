#pragma once
#include "platform/physics/JointLimits.h"
#include "platform/physics/Joint.h"

namespace platform {

// Rotation about `axis` only, optionally within `limits` (degrees).
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
};

}  // namespace platform
