/*
 * Gives engine and game their small maths values: vectors, rotations, colours and a 4x4 matrix,
 * held as plain floats and copied by value. A rotation is built as a Quaternion, combined or
 * applied to a vector through its operator*, and folded with position and scale into a Matrix4x4
 * by TRS, whose result MultiplyPoint and MultiplyVector apply. Normalize, Inverse and the
 * quaternion product read a near-zero quaternion as identity, so such input causes no division by
 * zero there. The product does not rescale its result, so long chains of products need Normalize
 * now and then.
 */
#pragma once
// Value types shared by engine and game. Conventions: y up, left-handed (x right, z forward),
// Euler (x, y, z) in degrees applied z, then x, then y; angles read back in 0..360.
#include <cmath>
#include <string>

namespace platform {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive subnormal float, far too small to serve as a comparison tolerance: added
// to 1.0f it leaves 1.0f.
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = INFINITY;
float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);           // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);    // clamped to 0..1; 0 when a == b
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);   // shortest signed difference, -180..180
bool Approximately(float a, float b);
float Sign(float v);                             // 1 for v >= 0, else -1
float SmoothStep(float from, float to, float t);
int RoundToInt(float v);                         // halves to even
int FloorToInt(float v);
int CeilToInt(float v);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    float magnitude() const;
    // Needs no square root, so it suits comparing lengths: (3, 4) gives 25, to be checked against
    // a squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;                   // zero when length <= 1e-5
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // clamped
    static float Angle(Vector2 from, Vector2 to);         // degrees, unsigned
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(Vector2 o) const;             // squared difference below 9.99999944e-11
    bool operator!=(Vector2 o) const { return !(*this == o); }
    std::string ToString() const;                 // "(1.00, 2.00)"
};
// Lets the scalar stand on the left; it forwards to the member operator, so both orders give the
// same result.
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 converts silently where a Vector3 is expected, landing on the z =
    // 0 plane. The way back is explicit, since it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;                   // zero when length <= 1e-5
    void Normalize() { *this = normalized(); }
    // There is no range check: 0 is x, 1 is y and every other index reads z, so keep i in 0..2.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Positive when the two point within 90 degrees of each other, zero when perpendicular,
    // negative beyond; Mesh.cpp picks a triangle's winding from this sign.
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // clamped
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
    static float Angle(Vector3 from, Vector3 to);         // degrees; 0 when |from||to| < 1e-15
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // s must not be zero: float division gives infinities or NaN and does not fail. Test a length
    // before dividing by it, as RecalculateNormals does.
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    bool operator==(Vector3 o) const;             // squared difference below 9.99999944e-11
    bool operator!=(Vector3 o) const { return !(*this == o); }
    explicit operator Vector2() const { return {x, y}; }
    std::string ToString() const;                 // "(1.00, 2.00, 3.00)"
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Quaternion {
    // The default is the identity rotation, not all zeros, so a Quaternion that was never set
    // leaves vectors unchanged.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Euler in degrees: rotation about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    Vector3 eulerAngles() const;                  // each in 0..360
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;  // degrees in 0..360
    // Zero forward gives identity; up is kept as near world up as the forward allows.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);   // clamped, shorter arc
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);    // clamped nlerp, shorter arc
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Inverse(Quaternion q);
    // For unit quaternions this is the cosine of half the angle between the rotations, up to sign:
    // q and -q are the same rotation, yet Dot(q, -q) is -1.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);  // 2 acos(min(|a.b|, 1)) in degrees; 0 above 0.999999
    static Quaternion Normalize(Quaternion q);       // a zero quaternion becomes identity
    Quaternion normalized() const { return Normalize(*this); }
    Quaternion operator*(Quaternion b) const;        // applies b first, in this frame
    Vector3 operator*(Vector3 v) const;
    bool operator==(Quaternion o) const;             // Dot above 0.999999
    bool operator!=(Quaternion o) const { return !(*this == o); }
    std::string ToString() const;
};

// The pose conversions call these many times a step: defined here so the calls inline (the same
// operations, so the same results).
namespace math_detail {
// Compared with a squared length, so the cut-off on the length itself is 1e-6.
inline constexpr float kZeroQuatSqr = 1e-12f;  // below this a quaternion counts as zero
inline float SqrNorm(Quaternion q) { return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w; }
}  // namespace math_detail

// Squares before the root, so components beyond about 1.8e19 overflow to an infinite length.
inline float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

// Perpendicular to both inputs; swapping a and b flips the sign. Right x Up gives (0*0 - 0*1, 0*0
// - 1*0, 1*1 - 0*0) = (0, 0, 1), which is Forward. Parallel or zero inputs give zero.
inline Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Divides by the root of the squared norm: (0, 0, 3, 4) has a squared norm of 25, so it becomes
// (0, 0, 0.6, 0.8).
inline Quaternion Quaternion::Normalize(Quaternion q) {
    const float n2 = math_detail::SqrNorm(q);
    // Written as a negated >= so that NaN, which fails every ordered comparison, also lands on
    // identity. The isfinite test catches squares that overflowed to infinity, where dividing
    // would flatten finite components to zero.
    if (!(n2 >= math_detail::kZeroQuatSqr) || !std::isfinite(n2)) return Identity();
    const float n = std::sqrt(n2);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// The conjugate divided by the squared length, which undoes q under the product even when q is not
// unit length. For (0, 0, 0, 2), n is 4 and the result has w = 0.5; 2 * 0.5 is the identity's 1.
inline Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = math_detail::SqrNorm(q);
    if (!(n >= math_detail::kZeroQuatSqr)) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Hamilton product, so order matters: for unit a and b, (a * b) * v turns v by b and then by a.
// The lengths multiply, so unit inputs give a unit result up to rounding.
inline Quaternion Quaternion::operator*(Quaternion b) const {
    Quaternion a = *this;
    // Both operands pass the zero test as local copies; without it one zeroed rotation would wipe
    // out the whole product.
    if (!(math_detail::SqrNorm(a) >= math_detail::kZeroQuatSqr)) a = Identity();
    if (!(math_detail::SqrNorm(b) >= math_detail::kZeroQuatSqr)) b = Identity();
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// A 90 degree turn about y, roughly (0, 0.7071, 0, 0.7071), has yy and wy near 1, so Forward (0,
// 0, 1) becomes (xz + wy, yz - wx, 1 - (xx + yy)) = (1, 0, 0), which is Right.
inline Vector3 Quaternion::operator*(Vector3 v) const {
    // Rotation matrix of q (exact for unit q; a zero quaternion gives the identity matrix).
    const float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    // Each product already carries the factor 2 from x2, y2 or z2, so the matrix terms below read
    // 1 - (yy + zz), not 1 - 2 * (yy + zz).
    const float xx = x * x2, yy = y * y2, zz = z * z2;
    const float xy = x * y2, xz = x * z2, yz = y * z2;
    const float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Not pure {1, 1, 0}: green is 235/255 and blue 4/255, and since == is exact the two do not
    // match.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color a, Color b, float t);  // clamped
    // Scales alpha along with the colour channels and clamps nothing, so results may leave 0..1.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Exact, with no tolerance, so colours that were computed in different ways may differ by
    // rounding alone.
    bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(Color o) const { return !(*this == o); }
    std::string ToString() const;                   // "RGBA(1.000, 0.000, 0.000, 1.000)"
};

// A 4x4 transform matrix (column vectors), used for world <-> local conversions.
struct Matrix4x4 {
    // Starts as identity. Translation sits in the last column, m[0][3] to m[2][3].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[row][col]
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

// Builds the matrix that scales, then rotates, then translates. With t = (5, 0, 0), no rotation
// and s = (2, 1, 1), the point (1, 0, 0) is scaled to x = 2 and moved to x = 7.
inline Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    // The quaternion-vector product is a true rotation only at unit length; without this step a
    // longer or shorter r would distort the axes.
    const Quaternion q = Quaternion::Normalize(r);
    // Each column is where one scaled local axis ends up. A negative scale mirrors that axis; a
    // zero scale makes its column zero, and the matrix then has no inverse.
    const Vector3 cx = q * Vector3(s.x, 0, 0);
    const Vector3 cy = q * Vector3(0, s.y, 0);
    const Vector3 cz = q * Vector3(0, 0, s.z);
    Matrix4x4 m;
    m.m[0][0] = cx.x; m.m[0][1] = cy.x; m.m[0][2] = cz.x; m.m[0][3] = t.x;
    m.m[1][0] = cx.y; m.m[1][1] = cy.y; m.m[1][2] = cz.y; m.m[1][3] = t.y;
    m.m[2][0] = cx.z; m.m[2][1] = cy.z; m.m[2][2] = cz.z; m.m[2][3] = t.z;
    // This bottom row keeps w at 1 in MultiplyPoint, so a matrix straight from TRS causes no
    // division there.
    m.m[3][0] = 0;    m.m[3][1] = 0;    m.m[3][2] = 0;    m.m[3][3] = 1;
    return m;
}

// For positions: the last column is added in, so translation counts.
inline Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 r{m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
              m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
              m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // Only a projective bottom row needs the divide. With w at 0 there is no finite point, so r is
    // returned undivided.
    if (w != 1.0f && w != 0.0f) r /= w;
    return r;
}

// For directions and offsets: the translation column and the bottom row are left out, but scale
// still applies. Under TRS with s = (2, 1, 1) and no rotation, (1, 0, 0) gives (2, 0, 0), so a
// unit vector need not stay unit.
inline Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace platform
