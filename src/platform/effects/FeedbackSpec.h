#pragma once
// Scene data of one feedback item; the player builds its items from these when it wakes.
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"

namespace platform {

class Transform;

struct FeedbackSpec {
    std::string type = "SquashAndStretch";
    std::string label;
    bool active = true;
    bool useUnscaledTime = false;
    Ref<Transform> target;
    int axis = 2;  // 0 x, 1 y, 2 z
    float duration = 0.2f;
    float remapZero = 1;
    float remapOne = 2;
    AnimationCurve curve;

    static void Describe(StructFields<FeedbackSpec>& f) {
        f.Field("type", &FeedbackSpec::type).Field("label", &FeedbackSpec::label);
        f.Field("active", &FeedbackSpec::active).Field("useUnscaledTime", &FeedbackSpec::useUnscaledTime);
        f.Field("target", &FeedbackSpec::target).Field("axis", &FeedbackSpec::axis);
        f.Field("duration", &FeedbackSpec::duration).Field("remapZero", &FeedbackSpec::remapZero);
        f.Field("remapOne", &FeedbackSpec::remapOne).Field("curve", &FeedbackSpec::curve);
    }
};

}  // namespace platform
