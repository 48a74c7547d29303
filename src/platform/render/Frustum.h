#pragma once
// The six planes of a camera's clip volume, to skip what cannot reach a pixel. Side planes can be
// moved out by a margin in normalised device units (an outline's hull is pushed out on screen).
#include "platform/core/Math.h"

namespace platform::render {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProj, float marginX = 0, float marginY = 0);
    // False only when the sphere lies wholly outside one of the planes.
    bool MayShow(Vector3 centre, float radius) const;

private:
    float plane_[6][4];
    float length_[6];  // of each plane's normal
};

}  // namespace platform::render
