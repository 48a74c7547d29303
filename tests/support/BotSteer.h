#pragma once
// The walk-and-tap bot's steering, shared by the end-to-end tests and the body bench: turn towards
// the target (a lock-on turns the player by itself), walk up to it, and punch once in reach.

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace support {

struct BotSteer {
    bool inReach = false;  // close enough and facing it: stop and tap
    float dx = 0, dy = 0;  // else the stick's drag, in pixels
};

inline BotSteer SteerTowards(platform::Vector3 player, platform::Vector3 forward, platform::Vector3 target, bool locked) {
    constexpr float kPunchRange = 3.0f;
    platform::Vector3 to = target - player;
    to.y = 0;
    const float d = to.magnitude();
    forward.y = 0;
    const float angle = platform::Vector3::SignedAngle(forward, to, platform::Vector3::Up());
    if (d <= kPunchRange && std::abs(angle) <= 35) return {true, 0, 0};
    const bool facing = locked || std::abs(angle) < 35;
    return {false, locked ? 0 : std::clamp(angle * 2.0f, -100.0f, 100.0f), d > kPunchRange && facing ? 100.0f : 0.0f};
}

}  // namespace support
