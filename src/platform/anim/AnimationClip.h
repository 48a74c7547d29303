#pragma once
// A clip: keyed local poses per bone, an optional root motion track and events. Loaded from JSON:
//   { "length": 1.0, "loop": true, "interpolation": "linear" | "smooth",
//     "bones": { "hips/spine": { "localPosition": [[t, x, y, z], ...],
//                                "localRotation": [[t, x, y, z, w], ...]   (quaternion keys)
//                                "localEulerAngles": [[t, x, y, z], ...]   (or Euler keys)
//                                "localScale": {"interpolation": "smooth", "keys": [[t, x, y, z], ...]} } },
//     "rootMotion": [[t, dx, dy, dz, yawDegrees], ...],
//     "events": [{"time": 0.5, "function": "Hit", "int": 1}] }   ("float" or "string" instead of "int")
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/BoneTrack.h"
#include "platform/anim/RootMotionTrack.h"
#include "platform/core/Asset.h"

namespace platform {

class AnimationClip : public Asset {
public:
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<BoneTrack> bones;
    RootMotionTrack rootMotion;
    std::vector<AnimationEvent> events;  // ascending time

    const BoneTrack* FindBone(const std::string& path) const;
    bool hasRootMotion() const { return !rootMotion.empty(); }
    // Root displacement from clip time a to b, b >= a in playback seconds; loops add whole cycles.
    RootMotionDelta RootMotionBetween(double a, double b, bool looping) const;
    // Clip-local time for a playback time.
    float ClipTime(double playbackTime, bool looping) const;

    // Throws AssetError naming `path` and what is wrong.
    static std::shared_ptr<AnimationClip> Parse(const std::string& jsonText, const std::string& path);
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& root, const std::string& path);
    static std::shared_ptr<AnimationClip> Load(const std::string& path);  // through Assets (cached)
};

}  // namespace platform
