/*
 * Builds the projection, view and normal matrices. Points are column vectors, with translation in
 * the last column, and the builders fill in only entries that differ from the identity a new
 * Matrix4x4 starts as.
 */
#include "platform/render/RenderMath.h"

#include <cmath>

namespace platform::render {

Matrix4x4 Perspective(float fovDegrees, float aspect, float n, float f) {
    Matrix4x4 m;
    float t = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    m.m[0][0] = t / aspect;
    m.m[1][1] = t;
    // Maps the near plane to -1 and the far plane to 1 after the divide by w. With n 1 and f 3 the
    // terms are -2 and -3: z -1 gives -1 / 1, z -3 gives 3 / 3.
    m.m[2][2] = -(f + n) / (f - n);
    m.m[2][3] = -2.0f * f * n / (f - n);
    m.m[3][2] = -1.0f;
    m.m[3][3] = 0.0f;
    return m;
}

Matrix4x4 Orthographic(float halfHeight, float aspect, float n, float f) {
    Matrix4x4 m;
    m.m[0][0] = 1.0f / (halfHeight * aspect);
    m.m[1][1] = 1.0f / halfHeight;
    m.m[2][2] = -2.0f / (f - n);
    m.m[2][3] = -(f + n) / (f - n);
    return m;
}

Matrix4x4 PixelOrtho(float w, float h) {
    Matrix4x4 m;
    m.m[0][0] = 2.0f / w;
    m.m[1][1] = 2.0f / h;
    m.m[2][2] = -1.0f;
    m.m[0][3] = -1.0f;
    m.m[1][3] = -1.0f;
    return m;
}

Matrix4x4 ViewMatrix(Vector3 position, Quaternion rotation) {
    Matrix4x4 worldToCamera = Matrix4x4::TRS(position, rotation, Vector3::One()).inverse();
    Matrix4x4 flip;
    flip.m[2][2] = -1.0f;
    // The flip is applied last, after the point is in camera space.
    return flip * worldToCamera;
}

Matrix4x4 Transpose(const Matrix4x4& m) {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t.m[r][c] = m.m[c][r];
    return t;
}

void MultiplyPoint4(const Matrix4x4& m, Vector3 p, float out[4]) {
    for (int r = 0; r < 4; ++r) out[r] = m.m[r][0] * p.x + m.m[r][1] * p.y + m.m[r][2] * p.z + m.m[r][3];
}

void NormalMatrix(const Matrix4x4& m, float out[9]) {
    Matrix4x4 inv = m.inverse();
    // The swapped indices do the transposing, so no separate pass is needed.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r * 3 + c] = inv.m[c][r];
}

}  // namespace platform::render
