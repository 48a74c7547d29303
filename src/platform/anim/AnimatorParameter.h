/*
 * Describes one controller parameter: its name, its type and its starting bool or float.
 */
#pragma once
#include <string>

namespace platform {

enum class AnimatorParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    float defaultFloat = 0;
};

}  // namespace platform
