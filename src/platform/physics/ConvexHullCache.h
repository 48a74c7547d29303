#pragma once
// Simplified convex hulls of meshes, built once per distinct vertex set: every enemy part repeats
// one of a few meshes, at every stage load. Bullet's hull simplification keeps the support points
// in a few dozen directions, so the narrowphase walks tens of points instead of hundreds.
#include <vector>

#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace platform {

class ConvexHullCache {
public:
    // The points of the simplified hull around `vertices` (not empty).
    static const std::vector<btVector3>& PointsFor(const std::vector<Vector3>& vertices);
    static size_t size();  // distinct vertex sets seen
};

}  // namespace platform
