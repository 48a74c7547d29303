#pragma once
// The root's displacement (in its own space at the clip's start) and yaw in degrees since the
// clip's start, keyed in time; the animator applies the change between two times.
#include "platform/anim/KeyedTrack.h"

namespace platform {

struct RootMotionDelta {
    Vector3 position;
    float yaw = 0;
};

struct RootMotionTrack {
    KeyedTrack<Vector3> position;
    KeyedTrack<float> yaw;

    bool empty() const { return position.empty() && yaw.empty(); }
    RootMotionDelta Sample(float t) const { return {position.Sample(t), yaw.Sample(t)}; }
};

}  // namespace platform
