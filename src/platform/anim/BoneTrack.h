#pragma once
// The keyed local pose of one bone of a clip, addressed by its path below the animator's object.
#include <optional>
#include <string>

#include "platform/anim/KeyedTrack.h"

namespace platform {

struct BonePose {
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
};

struct BoneTrack {
    std::string path;  // "hips/spine/head"; empty for the animator's own object
    KeyedTrack<Vector3> localPosition;
    KeyedTrack<Quaternion> localRotation;  // quaternion keys
    KeyedTrack<Vector3> localEulerAngles;  // Euler keys, interpolated as angles (turns beyond 360 allowed)
    KeyedTrack<Vector3> localScale;

    bool animatesRotation() const { return !localRotation.empty() || !localEulerAngles.empty(); }

    BonePose Sample(float t) const {
        BonePose p;
        if (!localPosition.empty()) p.position = localPosition.Sample(t);
        if (!localRotation.empty()) p.rotation = localRotation.Sample(t);
        else if (!localEulerAngles.empty()) p.rotation = Quaternion::Euler(localEulerAngles.Sample(t));
        if (!localScale.empty()) p.scale = localScale.Sample(t);
        return p;
    }
};

}  // namespace platform
