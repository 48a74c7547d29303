#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// "Began", "Moved", ...; ParseTouchPhase accepts those names in any letter case.
const char* TouchPhaseName(TouchPhase phase);
bool ParseTouchPhase(const std::string& text, TouchPhase& out);

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels from the bottom-left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
