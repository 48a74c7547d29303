/*
 * Converts touch phases to their names and back; parsing compares against the names the other
 * function returns, so the two directions cannot drift apart.
 */
#include "platform/input/Touch.h"

#include <algorithm>
#include <cctype>

namespace platform {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "Began";
}

// The whole text has to match: "moved" gives Moved, while " moved" with a leading space fails and
// leaves `out` as it was.
bool ParseTouchPhase(const std::string& text, TouchPhase& out) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string t = lower(text);
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                         TouchPhase::Canceled}) {
        if (t == lower(TouchPhaseName(p))) {
            out = p;
            return true;
        }
    }
    return false;
}

}  // namespace platform
