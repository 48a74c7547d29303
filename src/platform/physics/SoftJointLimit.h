/*
 * Holds an angular limit as plain values; Describe pairs each field's name with its member
 * pointer, so generic field code can reach them.
 */
#pragma once
#include "platform/core/FieldReader.h"

namespace platform {

// An angular limit in degrees.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;
    static void Describe(StructFields<SoftJointLimit>& f) {
        f.Field("limit", &SoftJointLimit::limit);
        f.Field("bounciness", &SoftJointLimit::bounciness);
        f.Field("contactDistance", &SoftJointLimit::contactDistance);
    }
};

}  // namespace platform
