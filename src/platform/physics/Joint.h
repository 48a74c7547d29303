#pragma once
// Base of the joints: links this object's rigid body to `connectedBody` (or to the world). The
// connected anchor is taken from the poses when the joint is built (a projected joint keeps the
// first one, rescaled, through later rebuilds); joined bodies do not collide.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;              // in this object's space
    Vector3 axis{1, 0, 0};       // in this object's space
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;     // in the connected body's space, when not auto-configured
    bool enableCollision = false;
    // After each step, an anchor found farther than this from its connected anchor is put back on
    // it, with the motion relative to the connected body removed (0: never); a static solid on the
    // way stops the part at its surface.
    float projectionDistance = 0;

    Joint();
    ~Joint() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isBuilt() const { return constraint_ != nullptr; }
    btTypedConstraint* constraint() const { return constraint_.get(); }
    // Where the two anchors are now (while built); they coincide when the joint holds.
    Vector3 worldAnchor() const;
    Vector3 connectedWorldAnchor() const;

protected:
    // frameA/frameB: the joint frame in each body's space, x along `axis`, y along `secondaryAxis()`.
    virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const = 0;
    virtual Vector3 secondaryAxis() const { return {0, 1, 0}; }

private:
    friend class PhysicsWorld;
    bool tryBuild();
    void release();
    void refresh();  // builds when ready; rebuilds when the bodies or their scale changed
    void project();  // after the solver: the projection above
    bool involves(const Rigidbody& rb) const { return builtOwn_ == &rb || builtConnected_ == &rb; }

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    const Rigidbody* builtOwn_ = nullptr;        // identity only
    const Rigidbody* builtConnected_ = nullptr;  // identity only
    Vector3 builtScale_;
    Vector3 builtAnchor_, builtAxis_, builtConnectedAnchor_;
    Vector3 builtConnectedScale_;
    // The connected frame at unit scale, kept from the first build for this pair of bodies.
    const Rigidbody* framedOwn_ = nullptr;
    const Rigidbody* framedConnected_ = nullptr;
    Vector3 framedAnchor_, framedAxis_, framedConnectedAnchor_;
    Vector3 frameBOrigin_;       // unscaled, in the connected body's space
    Quaternion frameBRotation_;
    Vector3 anchorA_, anchorB_;  // the built frames' origins, in each body's space
    unsigned long long scaleCheckedStamp_ = 0, connectedScaleCheckedStamp_ = 0;  // transform stamps the scales matched at
};

}  // namespace platform
