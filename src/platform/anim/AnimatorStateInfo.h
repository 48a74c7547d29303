#pragma once
#include <string>

namespace platform {

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds of the state's clip
    float normalizedTime = 0;  // playback time / length; its fractional part is the loop position
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return !name.empty() && name == n; }
};

}  // namespace platform
