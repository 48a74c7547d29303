#include "platform/render/Frustum.h"

#include <cmath>

namespace platform::render {

Frustum::Frustum(const Matrix4x4& vp, float marginX, float marginY) {
    // A point is inside when -w <= x, y, z <= w in clip space (x and y by (1 + margin) w): each
    // plane is row 3 (scaled) plus or minus row 0, 1 or 2.
    const auto& m = vp.m;
    const float scale[6] = {1 + marginX, 1 + marginX, 1 + marginY, 1 + marginY, 1, 1};
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        for (int c = 0; c < 4; ++c) plane_[i][c] = scale[i] * m[3][c] + sign * m[row][c];
        length_[i] = std::sqrt(plane_[i][0] * plane_[i][0] + plane_[i][1] * plane_[i][1] + plane_[i][2] * plane_[i][2]);
    }
}

bool Frustum::MayShow(Vector3 c, float radius) const {
    for (int i = 0; i < 6; ++i) {
        const float* p = plane_[i];
        // A little slack, so rounding never drops something that touches the edge.
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -(radius * 1.001f + 1e-4f) * length_[i]) return false;
    }
    return true;
}

}  // namespace platform::render
