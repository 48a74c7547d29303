#pragma once
#include "platform/core/FieldReader.h"

namespace platform {

// A hinge's angle range in degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
    static void Describe(StructFields<JointLimits>& f) {
        f.Field("min", &JointLimits::min);
        f.Field("max", &JointLimits::max);
        f.Field("bounciness", &JointLimits::bounciness);
    }
};

}  // namespace platform
