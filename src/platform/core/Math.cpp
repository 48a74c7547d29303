// Value types: y up, left-handed (x right, z forward). Quaternions use the Hamilton product with
// the usual rotation formula, which in these axes turns +z towards +x for a positive angle about +y.
#include "platform/core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Format.h"

namespace platform {

namespace {

// Quaternions with a squared norm below this are treated as the zero quaternion (= identity).
using math_detail::kZeroQuatSqr;
// Vectors shorter than this normalise to zero.
constexpr float kNormalizeEpsilon = 1e-5f;

// Converting NaN or an out-of-range double to int is undefined in C++, so those cases are settled
// before the cast: NaN gives 0 and 3e9 gives INT_MAX. Both int limits are exact in double, so the
// comparisons do not round.
int SaturateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Result lies in [0, 360). fmod keeps the sign of its input, so -90 stays -90 and needs the added
// turn to become 270. Infinity and NaN go back unchanged.
float Wrap360(float degrees) {
    if (!std::isfinite(degrees)) return degrees;
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;  // -tiny + 360 can round up to 360
    if (a == 0.0f) a = 0.0f;        // no negative zero
    return a;
}

using math_detail::SqrNorm;

// Rotation taking unit `from` to unit `to` about the axis `axis` (unit) by `radians`.
Vector3 RotateAbout(Vector3 v, Vector3 axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    // Rodrigues: v cos + (k x v) sin + k (k.v)(1 - cos)
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1 - c));
}

// Any unit vector perpendicular to unit v.
Vector3 AnyPerpendicular(Vector3 v) {
    // The cross product with world right vanishes when v itself lies along x; world up is then
    // certain to be far from parallel. For v = (0,1,0) the first try gives (0,0,1), for v =
    // (1,0,0) the second gives (0,0,-1).
    Vector3 p = Vector3::Cross(Vector3::Right(), v);
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(Vector3::Up(), v);
    return p.normalized();
}

// Quaternion of the orthonormal basis whose columns are r (x), u (y), f (z).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Matrix m[row][col]: col 0 = r, col 1 = u, col 2 = f.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Each branch first computes a component that is at least 1/2 in size and divides by four
    // times it, so s never gets near zero. The trace equals 4w^2 - 1, so a positive trace means
    // |w| > 1/2; otherwise the largest diagonal entry shows which of x, y, z is largest. The
    // identity basis has trace 3, giving s = 4 and w = 1.
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;  // 4w
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;  // 4x
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;  // 4y
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;  // 4z
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)});
}

// "(a, b, c)"-style text of `n` values with `decimals` digits each.
std::string JoinFixed(const char* prefix, const float* v, int n, int decimals) {
    // The prefix brings its own opening bracket, as in "RGBA(", so only the closing one is added
    // here.
    std::string out(prefix);
    for (int i = 0; i < n; ++i) {
        if (i > 0) out.append(", ");
        out.append(FormatFixed(v[i], decimals));
    }
    out.push_back(')');
    return out;
}

}  // namespace

// ---------------------------------------------------------------- Mathf

namespace Mathf {

// NaN fails both comparisons and comes back as NaN, so clamping does not remove it.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero. Descending ranges work too: a = 10, b = 0, v =
// 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

// floor, unlike fmod, wraps negative values upwards: Repeat(-30, 360) is -30 + 360 = 330. The
// clamp catches rounding that lands just outside the range, so the result can equal length itself.
float Repeat(float t, float length) {
    if (length == 0) return 0;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Takes the shorter way round: from 350 to 10 the delta is 20, not -340. The result is not
// wrapped, so halfway there it is 360 and not 0.
float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// Returns the target itself once it is within reach, so repeated steps end exactly on it and do
// not swing around it. A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// A triangle wave between 0 and length with period 2 * length. With length 3, t = 4 gives 3 - |4 -
// 3| = 2, already on the way back.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Signed shortest turn in (-180, 180]. From 10 to 350, Repeat gives 340, which becomes -20;
// exactly half a turn stays +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The tolerance grows with the larger operand, so 1000 and 1000.0005 count as equal. Near zero
// that share shrinks to nothing, and the fixed lower bound takes over.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

// Zero counts as positive, so the result is never 0; SignedAngle relies on this to keep the size
// of its angle.
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// The weight 3t^2 - 2t^3 has zero slope at both ends. At t = 0.25 it is 0.15625, so going from 0
// to 10 gives 1.5625.
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

int RoundToInt(float v) {
    // Round half to even regardless of the floating-point environment.
    const double d = v;
    double r = std::floor(d);
    const double frac = d - r;
    // A tie goes up only when the floor is odd: 2.5 stays at 2, 3.5 becomes 4, and -1.5 has floor
    // -2 and stays there. For infinity frac is NaN, both tests fail, and the saturating cast
    // settles the result.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return SaturateToInt(r);
}

// A plain cast would cut towards zero and turn -1.5 into -1; floor gives -2. Saturation covers
// floats beyond the int range.
int FloorToInt(float v) { return SaturateToInt(std::floor(static_cast<double>(v))); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(static_cast<double>(v))); }

}  // namespace Mathf

// ---------------------------------------------------------------- Vector2

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

// A vector too short to have a dependable direction becomes zero, not a huge or NaN quotient.
Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // One root of the product replaces two separate lengths.
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    const float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

// Compares squares, so a vector within the limit costs no root. (3,4) with limit 2 has 25 > 4 and
// becomes (1.2, 1.6).
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 d = target - current;
    const float sq = d.sqrMagnitude();
    // The zero test also protects the division below. The sign test is needed because squaring
    // would hide a negative maxDelta, which is meant to step away from the target.
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    // From (0,0) to (3,4) with maxDelta 2.5 this is (3,4) / 5 * 2.5 = (1.5, 2).
    return current + d / std::sqrt(sq) * maxDelta;
}

// Equal means closer than about 1e-5, the root of the constant. Such equality is not transitive,
// so it does not suit keys or sorting, and a vector holding NaN differs from itself.
bool Vector2::operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }

std::string Vector2::ToString() const {
    const float v[] = {x, y};
    return JoinFixed("(", v, 2, 2);
}

// ---------------------------------------------------------------- Vector3

Vector3 Vector3::normalized() const {
    // AngleAxis, LookRotation and FromToRotation test for the zero result to detect a missing
    // direction, so it must stay exactly zero.
    const float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Direction and length are interpolated separately. Halfway from (2,0,0) to (0,4,0) the length is
// 3 and the direction 45 degrees, about (2.12, 2.12, 0).
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float ma = a.magnitude(), mb = b.magnitude();
    // A vector without a direction leaves nothing to rotate, so blend in a straight line.
    if (ma <= kNormalizeEpsilon || mb <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 da = a / ma, db = b / mb;
    const float c = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    const float mag = ma + (mb - ma) * t;
    // Below about 0.8 degrees the cross product is too short for a dependable axis, and a
    // renormalised straight blend is practically the same arc.
    if (c > 0.9999f) return LerpUnclamped(da, db, t).normalized() * mag;
    const float angle = std::acos(c);
    Vector3 axis = Cross(da, db);
    // Here the cross product can vanish only for opposite directions. Every perpendicular axis
    // then gives a valid half turn, so one is picked.
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(da) : axis.normalized();
    return RotateAbout(da, axis, angle * t).normalized() * mag;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float sq = d.sqrMagnitude();
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sq) * maxDelta;
}

// Turns by at most maxRadians and changes length by at most maxMagnitude, each on its own, so one
// may reach the target before the other.
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    const float mc = current.magnitude(), mt = target.magnitude();
    if (mc <= kNormalizeEpsilon || mt <= kNormalizeEpsilon) return MoveTowards(current, target, maxMagnitude);
    const Vector3 dc = current / mc, dt = target / mt;
    const float mag = Mathf::MoveTowards(mc, mt, maxMagnitude);
    const float angle = std::acos(Mathf::Clamp(Dot(dc, dt), -1.0f, 1.0f));
    // Within reach, use the target direction itself and not a rotated copy; this avoids overshoot
    // and rounding drift.
    if (angle <= maxRadians) return dt * mag;
    Vector3 axis = Cross(dc, dt);
    // Opposite directions have no cross product to serve as axis, as in Slerp.
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(dc) : axis.normalized();
    return RotateAbout(dc, axis, maxRadians).normalized() * mag;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    const float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

// The size comes from Angle, the sign from the side of the plane that axis points to. From +z to
// +x about +y the cross product is +y, so the result is +90. If the dot product is 0, as for
// exactly opposite vectors, the sign is positive.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

// onNormal need not be unit length, since dividing by its squared length cancels the scale:
// (2,3,0) on (0,2,0) is 6 / 4 * (0,2,0) = (0,3,0). A near-zero normal gives zero, so
// ProjectOnPlane then returns v unchanged.
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sq = onNormal.sqrMagnitude();
    if (sq < Mathf::Epsilon) return Zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// The normal must be unit length; nothing here divides its scale out. (1,-1,0) against (0,1,0) has
// dot -1 and becomes (1,1,0).
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

bool Vector3::operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }

std::string Vector3::ToString() const {
    const float v[] = {x, y, z};
    return JoinFixed("(", v, 3, 2);
}

// ---------------------------------------------------------------- Quaternion

Quaternion Quaternion::Euler(float x, float y, float z) {
    // q = qy * qx * qz: z applied first, then x, then y.
    const double hx = x * Mathf::Deg2Rad * 0.5, hy = y * Mathf::Deg2Rad * 0.5, hz = z * Mathf::Deg2Rad * 0.5;
    // Quaternions hold half angles. Euler(0, 90, 0) gives y = w = sin 45 = 0.7071, which turns +z
    // to +x. A product of three unit quaternions is unit apart from rounding, so no normalising
    // follows.
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Expanded (0,sy,0,cy) * (sx,0,0,cx) * (0,0,sz,cz).
    const double qx = cy * sx * cz + sy * cx * sz;
    const double qy = sy * cx * cz - cy * sx * sz;
    const double qz = cy * cx * sz - sy * sx * cz;
    const double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    const Quaternion q = Normalize(*this);
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix of q = Ry * Rx * Rz; relevant entries.
    const double m02 = 2 * (qx * qz + qw * qy);
    const double m22 = 1 - 2 * (qx * qx + qy * qy);
    const double m12 = 2 * (qy * qz - qw * qx);  // = -sin(pitch)
    const double m10 = 2 * (qx * qy + qw * qz);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double m00 = 1 - 2 * (qy * qy + qz * qz);
    const double m20 = 2 * (qx * qz - qw * qy);
    // The root is never negative, so pitch stays within +-90 and a steeper input returns as an
    // equivalent triple: Euler(120, 0, 0) reads back as (60, 180, 180). atan2 also stays accurate
    // near +-90, where asin would lose digits.
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw, roll;
    // m02 and m22 are the sine and cosine of yaw, both scaled by cosPitch, and m10 and m11 hold
    // roll the same way. atan2 cancels the scale, but within about 0.06 degrees of vertical little
    // more than rounding noise is left.
    if (cosPitch > 1e-3) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock (pitch near +-90): only yaw -+ roll is defined; put it all in yaw.
        roll = 0;
        // These two entries do not shrink with cosPitch. At pitch 90 they hold the sine and cosine
        // of yaw - roll, so Euler(90, 30, 10) reads back as about (90, 20, 0).
        yaw = std::atan2(-m20, m00);
    }
    constexpr double r2d = 180.0 / 3.14159265358979323846;
    return {Wrap360(static_cast<float>(pitch * r2d)), Wrap360(static_cast<float>(yaw * r2d)),
            Wrap360(static_cast<float>(roll * r2d))};
}

// The axis may have any length, but a near-zero one gives identity.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0) return Identity();
    const double half = static_cast<double>(degrees) * Mathf::Deg2Rad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const double vx = q.x, vy = q.y, vz = q.z;
    // Length of the vector part, which is the sine of half the angle.
    const double s = std::sqrt(vx * vx + vy * vy + vz * vz);
    if (s < 1e-7) {
        // No rotation (w = +-1): angle 0 or 360 about any axis.
        degrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    // atan2 keeps small angles precise, where acos of a w near 1 would not. A negative w gives
    // more than 180 degrees. A turn of -90 about +y comes back as 90 about -y.
    const double angle = 2.0 * std::atan2(s, static_cast<double>(q.w));  // 0..2pi
    degrees = Wrap360(static_cast<float>(angle * 180.0 / 3.14159265358979323846));
    axis = {static_cast<float>(vx / s), static_cast<float>(vy / s), static_cast<float>(vz / s)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return Identity();
    // Right = up x forward; if forward is parallel to the given up (or up is zero), fall back to
    // world up, and if forward is vertical too, keep world right so the view only pitches.
    const Vector3 un = up.normalized();
    Vector3 r = Vector3::Cross(un, f);
    // The length is tested before normalising, since scaling up a tiny cross product would turn
    // rounding error into a direction.
    if (r.sqrMagnitude() < 1e-9f) r = Vector3::Cross(Vector3::Up(), f);
    // Removes the part of world right that lies along f. Looking straight down, f = (0,-1,0), r
    // stays (1,0,0) and u becomes (0,0,1).
    if (r.sqrMagnitude() < 1e-9f) r = Vector3::Right() - f * f.x;
    r = r.normalized();
    // f and r are unit and perpendicular, so u has unit length without normalising.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return Identity();
    const float d = Vector3::Dot(a, b);
    // Directions within about 0.08 degrees count as the same.
    if (d > 1.0f - 1e-6f) return Identity();
    // For opposite vectors both the cross product and 1 + d vanish, leaving nothing to normalise.
    // w = 0 is a half turn about the chosen axis.
    if (d < -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // (axis * sin a, 1 + cos a) is a multiple of (axis * sin(a/2), cos(a/2)), so normalising
    // yields the half angle without trigonometry. At 90 degrees both parts have size 1 and become
    // 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    double d = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the path take the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    // For nearly equal rotations sin(theta) approaches zero and the division below would break
    // down. Linear weights are close enough there, and the final Normalize restores unit length.
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::min(d, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

// Linear weights throughout: same path and ends as Slerp, but the turning speed is not constant.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    a = Normalize(a);
    b = Normalize(b);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    const float u = 1.0f - t;
    return Normalize({a.x * u + b.x * t, a.y * u + b.y * t, a.z * u + b.z * t, a.w * u + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Angle reports very small differences as 0, so this both snaps to the target and avoids
    // dividing by zero.
    if (angle == 0.0f) return to;
    // The step becomes a share of the whole turn, capped at the target: 30 of 90 degrees is t =
    // 1/3. A negative maxDegrees turns away, which is why the unclamped form is used.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

// Expects unit quaternions, as nothing is normalised here. fabs treats q and -q as one rotation
// and keeps the result within 0..180. Differences below about 0.16 degrees come out as 0.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (d > 0.999999f) return 0.0f;
    return static_cast<float>(2.0 * std::acos(static_cast<double>(d)) * (180.0 / 3.14159265358979323846));
}

// Uses the same threshold as Angle but a signed dot product, so q and -q compare unequal.
bool Quaternion::operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }

std::string Quaternion::ToString() const {
    const float v[] = {x, y, z, w};
    return JoinFixed("(", v, 4, 5);
}

// ---------------------------------------------------------------- Color

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string Color::ToString() const {
    const float v[] = {r, g, b, a};
    return JoinFixed("RGBA(", v, 4, 3);
}

// ---------------------------------------------------------------- Matrix4x4

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Results go to a separate matrix, so both operands may be the same object.
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // General inverse by cofactors, in double. A singular matrix gives the zero matrix.
    double a[16];
    // Flattened row by row, so m[1][2] lands in a[6]. Doubles matter because the cofactors
    // subtract products of similar size.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i * 4 + j] = m[i][j];
    // Holds the cofactors already transposed: each entry lacks only the division by the
    // determinant.
    double inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first row of a, reusing the first column of inv, which holds that row's
    // cofactors.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // Compared with exact zero, not a tolerance, because a small determinant can belong to a
    // perfectly good matrix: a uniform scale of 0.001 has 1e-9.
    if (det == 0.0 || !std::isfinite(det)) {
        for (auto& row : r.m)
            for (float& e : row) e = 0;
        return r;
    }
    const double invDet = 1.0 / det;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(inv[i * 4 + j] * invDet);
    return r;
}

}  // namespace platform
