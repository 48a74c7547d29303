#pragma once
// How a virtual camera follows its target: an offset from the target, reached with damping.
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"

namespace platform {

enum class FollowBinding {
    TargetYaw,  // offset turns with the target's heading only (stays level)
    Target,     // offset turns with the target's full rotation
    World,      // offset in world axes
};

struct FollowBody {
    Vector3 followOffset{0, 2, -5};
    Vector3 damping{1, 1, 1};  // seconds to (nearly) reach the wanted position, per world axis; 0 snaps
    FollowBinding binding = FollowBinding::TargetYaw;

    static void Describe(StructFields<FollowBody>& f) {
        f.Field("followOffset", &FollowBody::followOffset).Field("damping", &FollowBody::damping);
        f.Field("binding", &FollowBody::binding);
    }
};

}  // namespace platform
