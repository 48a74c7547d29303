#pragma once
// A camera pose the main camera takes while this is the live virtual camera (the enabled one of
// highest priority; ties go to the first found). Without a follow target it keeps its own
// position, without a look-at target its own rotation, so tweens of its transform show through.
#include "platform/camera/FollowBody.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class VirtualCamera : public Component {
public:
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    FollowBody body;
    float fieldOfView = 60;
    int priority = 10;

    FollowBody* GetBody() { return &body; }

    void OnEnable() override;
    void OnDisable() override;

    // Moves this camera's own transform to its pose for this frame.
    void UpdatePose(float dt);
    // Forget the damped position, so the next update snaps.
    void Snap() { hasPose_ = false; }

private:
    Vector3 wantedPosition() const;
    bool hasPose_ = false;
};

}  // namespace platform
