#pragma once
#include "platform/physics/Joint.h"

namespace platform {

// Holds the two bodies in their relative pose.
class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) const override;
};

}  // namespace platform
