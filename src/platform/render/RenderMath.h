#pragma once
// Camera matrices. Engine space is left-handed (x right, y up, z forward); GL looks down -z, so the
// view matrix flips z.
#include "platform/core/Math.h"

namespace platform::render {

// GL projection (clip space, camera looking down -z) for a vertical field of view in degrees.
Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
Matrix4x4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
// Screen-pixel projection: (0,0) bottom left, (w,h) top right.
Matrix4x4 PixelOrtho(float w, float h);
// World -> GL eye space for a camera at `position` with `rotation` (scale ignored).
Matrix4x4 ViewMatrix(Vector3 position, Quaternion rotation);
Matrix4x4 Transpose(const Matrix4x4& m);
// Full 4-component transform, returning x, y, z, w.
void MultiplyPoint4(const Matrix4x4& m, Vector3 p, float out[4]);
// The upper 3x3 of inverse-transpose(m), row-major, for normals.
void NormalMatrix(const Matrix4x4& m, float out[9]);

}  // namespace platform::render
