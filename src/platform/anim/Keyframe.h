#pragma once
#include "platform/core/FieldReader.h"

namespace platform {

// One key of an AnimationCurve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}

    static void Describe(StructFields<Keyframe>& f) {
        f.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
        f.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
    }
};

}  // namespace platform
