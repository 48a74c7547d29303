#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"

namespace platform {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be empty: the state holds the pose
    float speed = 1;
    bool loop = false;  // the clip's own flag unless the state gives one

    float length() const { return clip ? clip->length : 1.0f; }
};

}  // namespace platform
