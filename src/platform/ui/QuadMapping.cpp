/*
 * Builds the 3x3 projective matrix that carries the unit square onto the four corners, inverts it,
 * and sends the point through the inverse to find its uv. Each stage reports a degenerate quad by
 * returning false, and uv is written only on success.
 */
#include "platform/ui/QuadMapping.h"

#include <cmath>

namespace platform::ui {

namespace {

struct Mat3 {
    double m[3][3];
};

// The projective map taking the unit square (0,0),(1,0),(1,1),(0,1) onto p0..p3.
bool squareToQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Mat3& out) {
    double dx1 = p1.x - p2.x, dx2 = p3.x - p2.x, dx3 = p0.x - p1.x + p2.x - p3.x;
    double dy1 = p1.y - p2.y, dy2 = p3.y - p2.y, dy3 = p0.y - p1.y + p2.y - p3.y;
    double g = 0, h = 0;
    // When the corners form a parallelogram, dx3 and dy3 vanish and g = h = 0 leaves a plain
    // affine map. Otherwise den is zero when p1, p2 and p3 lie on one line.
    if (std::abs(dx3) > 1e-12 || std::abs(dy3) > 1e-12) {
        double den = dx1 * dy2 - dx2 * dy1;
        if (std::abs(den) < 1e-18) return false;
        g = (dx3 * dy2 - dx2 * dy3) / den;
        h = (dx1 * dy3 - dx3 * dy1) / den;
    }
    out.m[0][0] = p1.x - p0.x + g * p1.x;
    out.m[0][1] = p3.x - p0.x + h * p3.x;
    out.m[0][2] = p0.x;
    out.m[1][0] = p1.y - p0.y + g * p1.y;
    out.m[1][1] = p3.y - p0.y + h * p3.y;
    out.m[1][2] = p0.y;
    out.m[2][0] = g;
    out.m[2][1] = h;
    out.m[2][2] = 1;
    return true;
}

// The adjugate divided by the determinant. out must not be the same object as a, whose entries are
// still read while out is filled.
bool invert(const Mat3& a, Mat3& out) {
    const auto& m = a.m;
    double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-18) return false;
    double k = 1.0 / det;
    out.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * k;
    out.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k;
    out.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k;
    out.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * k;
    out.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k;
    out.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k;
    out.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * k;
    out.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k;
    out.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k;
    return true;
}

}  // namespace

bool QuadPointToUnit(const Vector2 corners[4], Vector2 p, Vector2& uv) {
    // Unit square order (0,0),(1,0),(1,1),(0,1) = bottom-left, bottom-right, top-right, top-left.
    Mat3 fwd, inv;
    if (!squareToQuad(corners[0], corners[3], corners[2], corners[1], fwd)) return false;
    if (!invert(fwd, inv)) return false;
    double x = inv.m[0][0] * p.x + inv.m[0][1] * p.y + inv.m[0][2];
    double y = inv.m[1][0] * p.x + inv.m[1][1] * p.y + inv.m[1][2];
    double w = inv.m[2][0] * p.x + inv.m[2][1] * p.y + inv.m[2][2];
    if (std::abs(w) < 1e-18) return false;
    // Dividing by w undoes the perspective. For corners spanning (0,0) to (200,100), w is 1 and
    // the point (50,50) gives uv (0.25, 0.5).
    uv = {static_cast<float>(x / w), static_cast<float>(y / w)};
    return true;
}

}  // namespace platform::ui
