#pragma once

namespace platform {

// What a character controller's move touched.
enum CollisionFlags : int {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

}  // namespace platform
