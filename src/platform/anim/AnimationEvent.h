#pragma once
#include <string>

#include "platform/core/TypeRegistry.h"

namespace platform {

// A call of a method by name on the animator's object when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    MethodArg argument;  // none, int, float or text
};

}  // namespace platform
