/*
 * Exercises quaternions, vectors, scalar helpers, matrices, colors and their text forms against
 * hand-worked values and algebraic identities. Most tests build a table of cases and loop over it,
 * using a trace or streamed message to name the failing row. Rotations are mostly compared by
 * |dot|, vectors by the length of their difference and Euler angles modulo 360, while EXPECT_EQ
 * relies on each type's own operator==, which for quaternions and vectors accepts small
 * differences. The tests share nothing but the constant direction vectors and the helpers in the
 * anonymous namespace, so they can run in any order.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The tables mix these names with literals, so the axes must stay +z forward, +x right and +y up:
// {0, 0, 7} stands for a scaled forward and {0, -1, 1} for down-forward.
const Vector3 kF = Vector3::Forward(), kB = Vector3::Back(), kR = Vector3::Right(), kL = Vector3::Left(),
              kU = Vector3::Up(), kD = Vector3::Down();

// Meant for messages, not for comparing: std::to_string prints six decimals, so {1e-8, 0, 0} shows
// up as all zeros.
std::string Str(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
    // Bounds the length of the difference, not each component. A NaN length fails the <= and
    // counts as a mismatch, and tol = 0 demands a difference of zero.
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Str(a) << " vs " << Str(b);
}

// Same rotation (q and -q are the same rotation).
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tol = 1e-5f) {
    // For unit quaternions |dot| is the cosine of half the angle between them, so the default tol
    // of 1e-5 accepts rotations up to about half a degree apart. Both inputs must be unit length:
    // a longer one raises the dot and could pass wrongly.
    if (std::fabs(Quaternion::Dot(a, b)) >= 1.0f - tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Needed beside SameRotation, because an infinite dot would satisfy its >= check. isfinite rejects
// infinity as well as NaN.
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Angle difference modulo 360.
float AngleDiff(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

}  // namespace

// ---------------------------------------------------------------- handedness and Euler order

TEST(MathQuaternion, EulerRotatesBasisVectorsLeftHanded) {
    struct Case {
        Vector3 euler, in, out;
    };
    // Rows with several angles are sensitive to the order of turns. For {90, 90, 0} on kF, doing y
    // first would give F->R, which x then leaves alone, so the result would be kR instead of kD.
    const std::vector<Case> cases = {
        // single axes: +y turns +z towards +x; +x turns +z down; +z turns +x up
        {{0, 90, 0}, kF, kR},     {{0, 90, 0}, kR, kB},     {{0, -90, 0}, kF, kL},
        {{0, 180, 0}, kF, kB},    {{90, 0, 0}, kF, kD},     {{90, 0, 0}, kU, kF},
        {{-90, 0, 0}, kF, kU},    {{0, 0, 90}, kR, kU},     {{0, 0, 90}, kU, kL},
        {{0, 0, 0}, kF, kF},
        // order: z first, then x, then y
        {{90, 90, 0}, kF, kD},    // x: F->D, y keeps D
        {{90, 90, 0}, kR, kB},    // x keeps R, y: R->B
        {{0, 90, 90}, kR, kU},    // z: R->U, y keeps U (y first would give B)
        {{90, 0, 90}, kR, kF},    // z: R->U, x: U->F
        {{90, 90, 90}, kR, kR},   // z: R->U, x: U->F, y: F->R
        {{30, 0, 90}, kU, kL},    // z: U->L, x keeps L
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Str(c.euler) + " * " + Str(c.in));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out));
    }
}

// Ties Euler to AngleAxis and operator*. As the right operand acts first, the product reads as
// roll about kF, then pitch about kR, then yaw about kU.
TEST(MathQuaternion, EulerIsYawTimesPitchTimesRoll) {
    const std::vector<Vector3> cases = {{10, 20, 30}, {-45, 170, 5}, {89, -30, 200}, {300, 0, -60}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(Str(e));
        const Quaternion composed = Quaternion::AngleAxis(e.y, kU) * Quaternion::AngleAxis(e.x, kR) *
                                    Quaternion::AngleAxis(e.z, kF);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed));
    }
}

TEST(MathQuaternion, ProductAppliesRightOperandFirst) {
    // Two 90 degree turns about different axes do not commute, so swapping the operands sends the
    // same vector to a different axis.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near((yaw * pitch) * kF, kD));  // pitch first: F->D, yaw keeps D
    EXPECT_TRUE(Near((pitch * yaw) * kF, kR));  // yaw first: F->R, pitch keeps R
    // Checks all nine ordered pairs, including each rotation with itself: rotating by the product
    // must equal rotating by b and then by a.
    const std::vector<Quaternion> qs = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-70, 5, 100),
                                        Quaternion::AngleAxis(33, {1, 2, 3})};
    const Vector3 v{0.3f, -2, 5};
    for (Quaternion a : qs)
        for (Quaternion b : qs) EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(MathQuaternion, AngleAxisPositiveTurnAboutUpGoesFromForwardToRight) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, kU) * kF, kR));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, kR) * kU, kF));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, kF) * kR, kU));
    // A zero axis has no direction to normalise, so the result must be no rotation, whatever the
    // angle.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}) * kF, kR));  // axis is normalised
}

// ---------------------------------------------------------------- eulerAngles

TEST(MathQuaternion, EulerAnglesRoundTripCanonicalAngles) {
    // Each pitch lies in 0 to 90 or 270 to 360, short of the poles, where the read-back returns
    // the same triple. Beyond that range another triple for the same rotation comes back, as the
    // next test shows.
    const std::vector<Vector3> cases = {{0, 0, 0},      {10, 20, 30},   {45, 0, 0},    {0, 270, 0},
                                        {0, 0, 359},    {350, 200, 5},  {80, 270, 359}, {300, 10, 190},
                                        {271, 100, 45}, {89, 45, 10},   {1, 359, 180}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(Str(e));
        const Vector3 r = Quaternion::Euler(e).eulerAngles();
        // Compared modulo 360 because an angle of 0 may come back as 359.9999, which is only
        // 0.0001 away and not a failure.
        EXPECT_LT(AngleDiff(r.x, e.x), 2e-3f) << Str(r);
        EXPECT_LT(AngleDiff(r.y, e.y), 2e-3f) << Str(r);
        EXPECT_LT(AngleDiff(r.z, e.z), 2e-3f) << Str(r);
    }
}

TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360AndSameRotation) {
    struct Case {
        Vector3 in, expected;  // expected read-back (canonical form)
    };
    // Worked rows: {90, 30, 20} reads back as yaw 30 - 20 = 10 with roll 0, and {-90, 30, 20} as
    // yaw 30 + 20 = 50. At a pole yaw and roll turn about the same line, so only their difference
    // or sum can be recovered.
    const std::vector<Case> cases = {
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 720 + 45, 0}, {0, 45, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch beyond 90 folds over
        {{180, 0, 0}, {0, 180, 180}},
        // gimbal lock: pitch +-90 puts all of yaw -+ roll into yaw
        {{90, 30, 0}, {90, 30, 0}},
        {{270, 45, 0}, {270, 45, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.in));
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 r = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half open: a full turn must read as 0, not 360. AngleDiff cannot tell
            // these two apart, so the bounds are checked separately.
            EXPECT_GE(r[i], 0.0f);
            EXPECT_LT(r[i], 360.0f);
            // The tolerance is wider than in the round trip above because pitch near a pole is
            // poorly determined: 1 - cos(0.02 degrees) is about 6e-8, roughly the last bit of a
            // float near 1.
            EXPECT_LT(AngleDiff(r[i], c.expected[i]), 2e-2f) << Str(r);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(r), q));
    }
}

// The steps 22.5 and 45 are exact in float, so the loops land exactly on -180, -90, 90 and 180
// with both ends included: 17 * 9 * 9 = 1377 rotations.
TEST(MathQuaternion, EulerAnglesRoundTripOnAGrid) {
    // Every rotation reads back to angles that rebuild it, including near the poles.
    for (float x = -180; x <= 180; x += 22.5f)
        for (float y = -180; y <= 180; y += 45)
            for (float z = -180; z <= 180; z += 45) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 r = q.eulerAngles();
                ASSERT_TRUE(Finite(r));
                // Compares rotations, not angles, since many grid triples are not in canonical
                // form. ASSERT ends the test at the first bad point instead of reporting up to
                // 1377 of them.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(r), q, 1e-5f)) << x << " " << y << " " << z;
            }
    // Straddles both poles by 0.01 degrees. The nonzero yaw 37 and roll 11 matter here: a
    // read-back that dropped one of them at the pole without folding it into the other would
    // rebuild a different rotation.
    for (float x : {89.99f, 90.0f, 90.01f, -89.99f, -90.0f, -90.01f}) {
        const Quaternion q = Quaternion::Euler(x, 37, 11);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 1e-5f)) << x;
    }
}

// ---------------------------------------------------------------- LookRotation

TEST(MathQuaternion, LookRotationCases) {
    struct Case {
        const char* name;
        Vector3 forward, up;
        Vector3 expectedEuler;
    };
    // Two rows need a closer look. "straight up" has forward parallel to up, so up gives no roll
    // and a plain pitch of 270 is expected. "rolled up" wants the up axis to point right; +z turns
    // right towards up, so it takes -90, that is 270.
    const std::vector<Case> cases = {
        {"forward", kF, kU, {0, 0, 0}},
        {"right", kR, kU, {0, 90, 0}},
        {"back", kB, kU, {0, 180, 0}},
        {"left", kL, kU, {0, 270, 0}},
        {"straight up", kU, kU, {270, 0, 0}},
        {"straight down", kD, kU, {90, 0, 0}},
        {"down-forward 45", {0, -1, 1}, kU, {45, 0, 0}},
        {"scaled forward", {0, 0, 7}, kU, {0, 0, 0}},
        {"rolled up", kF, kR, {0, 0, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Finite(q));
        // Unit length is checked before SameRotation, which would accept a quaternion that is too
        // long.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.expectedEuler))) << q.ToString();
        // Checks the direction itself without going through Euler angles. The input is normalised
        // because rotating kF gives a unit vector, while rows such as {0, 0, 7} do not.
        EXPECT_TRUE(Near(q * kF, c.forward.normalized()));
    }
}

TEST(MathQuaternion, LookRotationDegenerateInputsAreSafe) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // A forward of length 1e-7 is too short to give a direction and is treated like zero.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 1e-7f}), Quaternion::Identity());
    struct Case {
        const char* name;
        Vector3 forward, up;
    };
    // In these rows forward is usable but up is not, being zero or (nearly) parallel to it. The
    // view direction must still be honoured; only the roll is left to a fallback.
    const std::vector<Case> cases = {
        {"forward parallel to custom up", kR, kR}, {"forward antiparallel to up", kL, kR},
        {"zero up", {1, 0, 1}, Vector3::Zero()}, {"vertical with zero up", kU, Vector3::Zero()},
        {"near vertical", {1e-6f, 1, 0}, kU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ASSERT_TRUE(Finite(q));
        EXPECT_TRUE(Near(q * kF, c.forward.normalized(), 1e-3f));
        const Vector3 up = q * kU;
        // A proper rotation keeps up and forward at right angles, so a dot away from 0 would show
        // that the fallback built skewed axes.
        EXPECT_NEAR(Vector3::Dot(up, q * kF), 0.0f, 1e-4f);
    }
    // With a useless up the view stays upright against world up.
    EXPECT_GT((Quaternion::LookRotation(kR, kR) * kU).y, 0.99f);
}

TEST(MathQuaternion, LookRotationKeepsUpNearWorldUp) {
    // None of these directions is vertical, so world up fixes the roll in each row, even in the
    // steep third one.
    const std::vector<Vector3> dirs = {{1, 0.3f, 2}, {-3, -1, 0.5f}, {0.2f, 0.9f, -0.1f}, {5, -5, -5}};
    for (Vector3 d : dirs) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * kF, d.normalized()));
        // A horizontal right axis means there is no roll, but that also holds for a view turned
        // upside down. The check on up.y below rules that case out.
        EXPECT_NEAR((q * kR).y, 0.0f, 1e-5f) << "right stays horizontal";
        EXPECT_GT((q * kU).y, 0.0f);
    }
}

TEST(MathQuaternion, FromToRotation) {
    // The opposite pairs are the hard ones: their cross product is zero, so it gives no axis for
    // the half turn. There are two such pairs on different axes because a fixed substitute axis
    // could be parallel to one of them.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {kF, kR}, {kU, {1, 1, 0}}, {kF, kF}, {kF, kB}, {kR, kL}, {{1, 2, 3}, {-3, 0.5f, 2}}};
    for (auto [a, b] : cases) {
        const Quaternion q = Quaternion::FromToRotation(a, b);
        ASSERT_TRUE(Finite(q));
        // Only the mapped direction is checked, so for opposite vectors any perpendicular axis is
        // acceptable. Normalising both sides lets rows of unequal length, such as kU to {1, 1, 0},
        // be compared.
        EXPECT_TRUE(Near(q * a.normalized(), b.normalized()));
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), kF), Quaternion::Identity());
}

// ---------------------------------------------------------------- interpolation

TEST(MathQuaternion, SlerpAndLerpClampAndTakeTheShorterArc) {
    const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    using Fn = Quaternion (*)(Quaternion, Quaternion, float);
    // One table serves both functions because normalised lerp agrees with slerp at the ends and,
    // by symmetry, at the middle. A row with t = 0.25 would give different angles for the two.
    const std::vector<std::pair<const char*, Fn>> fns = {{"Slerp", &Quaternion::Slerp},
                                                         {"Lerp", &Quaternion::Lerp}};
    for (auto [name, fn] : fns) {
        SCOPED_TRACE(name);
        struct Case {
            float t;
            float expectedYaw;
        };
        // Values of t outside 0 to 1 must stop at the ends: -1 gives yaw 0, and both 2 and 100
        // give 90.
        for (Case c : std::vector<Case>{{-1, 0}, {0, 0}, {0.5f, 45}, {1, 90}, {2, 90}, {100, 90}}) {
            const Quaternion q = fn(a, b, c.t);
            EXPECT_NEAR(Quaternion::Angle(a, q), c.expectedYaw, 1e-2f) << "t=" << c.t;
        }
        // -b is the same rotation; the shorter arc still goes 45 degrees at the middle.
        const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
        EXPECT_NEAR(Quaternion::Angle(a, fn(a, negB, 0.5f)), 45.0f, 1e-2f);
        // 270 degrees one way is 90 the other.
        EXPECT_NEAR(Quaternion::Angle(a, fn(a, Quaternion::Euler(0, 270, 0), 0.5f)), 45.0f, 1e-2f);
        // Angle is unsigned and would also report 45 for a turn to the right. Rotating kF shows
        // that the path goes left, halfway between +z and -x.
        EXPECT_TRUE(Near(fn(a, Quaternion::Euler(0, 270, 0), 0.5f) * kF, Vector3(-1, 0, 1).normalized()));
    }
    // Without clamping the turn goes on past b: 1.5 * 90 = 135 degrees.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-2f);
    // Slerp moves at constant angular speed, nlerp does not (but both are unit).
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, Quaternion::Euler(0, 170, 0), 0.25f)), 42.5f, 1e-2f);
}

TEST(MathQuaternion, RotateTowards) {
    const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-2f);
    // A step of 200 degrees exceeds the 90 that remain, so the result must stop at the target
    // instead of overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
    // With no angle left, a fraction of step over angle would divide by zero; the target must come
    // back unchanged.
    EXPECT_EQ(Quaternion::RotateTowards(b, b, 5), b);
}

// ---------------------------------------------------------------- zero quaternion safety

TEST(MathQuaternion, ZeroQuaternionActsAsIdentity) {
    // All-zero components have length 0, so dividing by the length would give NaN. The operations
    // below must take this value as no rotation.
    const Quaternion zero{0, 0, 0, 0};
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Quaternion::Normalize(zero), Quaternion::Identity());
    EXPECT_EQ(zero.normalized(), Quaternion::Identity());
    EXPECT_TRUE(Near(zero * v, v));
    // A plain component product with zero would be zero again, and its dot with q would be 0, so
    // this passes only if the zero operand really acts as identity.
    EXPECT_TRUE(SameRotation(zero * q, q));
    EXPECT_TRUE(SameRotation(q * zero, q));
    EXPECT_EQ(Quaternion::Inverse(zero), Quaternion::Identity());
    EXPECT_TRUE(Near(zero.eulerAngles(), Vector3::Zero()));
    // Only finiteness is asked of these results; the exact interpolated rotation is not pinned
    // down here.
    const std::vector<Quaternion> results = {
        Quaternion::Slerp(zero, q, 0.5f), Quaternion::Slerp(q, zero, 0.5f), Quaternion::Lerp(zero, zero, 0.5f),
        Quaternion::RotateTowards(zero, q, 10), Quaternion::LookRotation(zero * kF), Quaternion::Inverse(zero) * zero};
    for (Quaternion r : results) EXPECT_TRUE(Finite(r));
    // Starts at -1 so that an output left unwritten fails the check for 0.
    float deg = -1;
    Vector3 axis;
    zero.ToAngleAxis(deg, axis);
    EXPECT_EQ(deg, 0.0f);
    EXPECT_TRUE(Finite(axis));
    // With no rotation and unit scale only the translation is left: {1, 2, 3} + {1, 2, 3} = {2, 4,
    // 6}.
    EXPECT_TRUE(Near(Matrix4x4::TRS({1, 2, 3}, zero, Vector3::One()).MultiplyPoint(v), {2, 4, 6}));
}

// ---------------------------------------------------------------- angles and thresholds

TEST(MathQuaternion, AngleThresholdsAndFolding) {
    struct Case {
        float degrees;  // rotation about an axis
        float expected;
        // A tol of 0 selects the exact comparison with 0 in the loop below, and expected is then
        // not read.
        float tol;
    };
    // The dot is the cosine of half the angle. For 0.1 degrees it is cos(0.05) = 0.9999996, above
    // the cutoff, so the angle is 0. For 0.2 degrees it is cos(0.1) = 0.9999985, so the angle is
    // measured.
    const std::vector<Case> cases = {
        {0, 0, 0},          {0.01f, 0, 0},      {0.1f, 0, 0},  // |dot| > 0.999999 counts as 0
        {0.2f, 0.2f, 0.02f}, {1, 1, 0.01f},     {90, 90, 1e-3f},
        {180, 180, 1e-3f},  {270, 90, 1e-3f},  // q and -q: |dot| folds to the short way
        {359, 1, 0.02f},
    };
    for (Vector3 axis : {kU, kR, Vector3(1, 2, 3)})
        for (Case c : cases) {
            const float a = Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(c.degrees, axis));
            if (c.tol == 0)
                EXPECT_EQ(a, 0.0f) << c.degrees;
            else
                EXPECT_NEAR(a, c.expected, c.tol) << c.degrees;
        }
    // min(|dot|, 1): unnormalised input above 1 gives 0, not NaN.
    EXPECT_EQ(Quaternion::Angle({0, 0, 0, 2}, Quaternion::Identity()), 0.0f);
}

TEST(MathQuaternion, EqualityUsesDotThreshold) {
    // Only the last roll changes, so the rotations differ by that many degrees and the dot is the
    // cosine of half of it. The switch to unequal lies between 0.1 and 0.3 degrees, which is also
    // how loose EXPECT_EQ on quaternions is in this file.
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.1f));   // dot ~ 0.9999996
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 30.3f));  // dot ~ 0.9999966
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
}

TEST(MathQuaternion, ToAngleAxisGivesZeroTo360) {
    struct Case {
        float degrees;
        Vector3 axis;
        float expectedDegrees;
        Vector3 expectedAxis;
    };
    // The sign of a turn ends up in the axis, not the angle: -90 about up becomes 90 about down.
    // Long turns are not shortened: 270 stays 270, and -359 about forward becomes 359 about back.
    const std::vector<Case> cases = {
        {90, kU, 90, kU},   {270, kU, 270, kU},  {-90, kU, 90, kD},  {180, kR, 180, kR},
        {45, {0, 0, 2}, 45, kF}, {359, kF, 359, kF}, {-359, kF, 359, kB}, {-1, kF, 1, kB},
    };
    for (Case c : cases) {
        float deg = -1;
        Vector3 axis;
        Quaternion::AngleAxis(c.degrees, c.axis).ToAngleAxis(deg, axis);
        EXPECT_NEAR(deg, c.expectedDegrees, 1e-3f) << c.degrees;
        EXPECT_TRUE(Near(axis, c.expectedAxis)) << c.degrees;
    }
    float deg = -1;
    Vector3 axis;
    Quaternion::Identity().ToAngleAxis(deg, axis);
    EXPECT_EQ(deg, 0.0f);
    // No rotation has no particular axis, so only a unit length is required and the direction is
    // left open.
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);
}

TEST(MathQuaternion, InverseUndoesRotation) {
    for (Quaternion q : {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 190, 3)}) {
        EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
        EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity()));
        EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}));
    }
    // A non-unit quaternion's inverse is still its product inverse.
    const Quaternion big{0.2f, 0.4f, -1.0f, 2.0f};
    // The squared length of big is 0.04 + 0.16 + 1 + 4 = 5.2. Negating x, y and z alone would
    // leave w at 5.2, so the inverse must also divide by that.
    const Quaternion prod = big * Quaternion::Inverse(big);
    EXPECT_NEAR(prod.w, 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3(prod.x, prod.y, prod.z).magnitude(), 0.0f, 1e-5f);
}

TEST(MathVector3, AngleAndSignedAngle) {
    struct Case {
        Vector3 a, b;
        float expected;
    };
    const std::vector<Case> cases = {
        {kR, kU, 90},         {kR, kL, 180},           {kR, kR * 5, 0},      {kF, {1, 0, 1}, 45},
        {Vector3::Zero(), kF, 0},                       // product of lengths 0
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0},               // product 1e-16 < 1e-15
        {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90},              // product 1e-14: measured
    };
    for (Case c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.expected, 1e-3f) << Str(c.a) << Str(c.b);
    // Angle is unsigned; SignedAngle takes its sign from the side of the turn as seen about the
    // third argument.
    EXPECT_NEAR(Vector3::SignedAngle(kF, kR, kU), 90.0f, 1e-3f);  // left-handed: F->R is a positive turn
    EXPECT_NEAR(Vector3::SignedAngle(kF, kL, kU), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 1}), 90.0f, 1e-3f);
    EXPECT_EQ(Vector2::Angle({0, 0}, {0, 1}), 0.0f);
}

TEST(MathVector3, NormalizeAndEqualityThresholds) {
    struct NormCase {
        Vector3 v;
        Vector3 expected;
    };
    // The cutoff is inclusive: a length of 1e-5 still collapses to zero, while 2e-5 is scaled up
    // to a full unit vector.
    const std::vector<NormCase> norms = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}}, {{1e-5f, 0, 0}, {0, 0, 0}}, {{0.9e-5f, 0, 0}, {0, 0, 0}},
        {{2e-5f, 0, 0}, {1, 0, 0}},   {{0, 0, 0}, {0, 0, 0}},
    };
    for (NormCase c : norms) {
        EXPECT_TRUE(Near(c.v.normalized(), c.expected, 1e-6f)) << Str(c.v);
        // Normalize() changes the vector in place, whereas normalized() returns a new one; both
        // must apply the same cutoff.
        Vector3 v = c.v;
        v.Normalize();
        EXPECT_TRUE(Near(v, c.expected, 1e-6f));
    }
    // Near takes Vector3, so the Vector2 result is converted, and the expected value carries z =
    // 0.
    EXPECT_TRUE(Near(Vector2(3, 4).normalized(), {0.6f, 0.8f, 0}, 1e-6f));
    EXPECT_TRUE(Near(Vector2(1e-5f, 0).normalized(), Vector3::Zero(), 0));

    struct EqCase {
        float delta;
        bool equal;
    };
    // Deltas stay clear of the 1e-5 boundary on purpose of precision: adjacent floats are about
    // 1.2e-7 apart just above 1 and 2.4e-7 just above 2, so 1 + delta and 2 + delta are rounded,
    // yet each row stays on its side.
    for (EqCase c : std::vector<EqCase>{{0, true}, {1e-6f, true}, {9e-6f, true}, {1.1e-5f, false}, {1e-3f, false}}) {
        EXPECT_EQ(Vector3(1, 2, 3) == Vector3(1 + c.delta, 2, 3), c.equal) << c.delta;
        EXPECT_EQ(Vector2(1, 2) == Vector2(1, 2 + c.delta), c.equal) << c.delta;
        EXPECT_EQ(Vector3(1, 2, 3) != Vector3(1 + c.delta, 2, 3), !c.equal) << c.delta;
    }
}

TEST(MathVector3, Helpers) {
    EXPECT_TRUE(Near(Vector3::Cross(kR, kU), kF));  // x cross y = z
    EXPECT_TRUE(Near(Vector3::Cross(kU, kF), kR));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), {10, 0, 0}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1), {0, 0, 0}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2), {20, 0, 0}));
    EXPECT_TRUE(Near(Vector3::Slerp(kF, kR, 0.5f), Vector3(1, 0, 1).normalized()));
    // t is clamped to 1, so the result is the end vector with its own length of 3.
    EXPECT_TRUE(Near(Vector3::Slerp(kF, kR * 3, 1.5f), kR * 3));
    EXPECT_TRUE(Near(Vector3::Slerp(kF * 2, kR * 4, 0.5f).normalized(), Vector3(1, 0, 1).normalized()));
    // Length is interpolated along with direction: halfway between 2 and 4 is 3.
    EXPECT_NEAR(Vector3::Slerp(kF * 2, kR * 4, 0.5f).magnitude(), 3.0f, 1e-4f);
    // Opposite vectors span no unique plane, so the path is not fixed; only a finite result of
    // unit length is required.
    EXPECT_TRUE(Finite(Vector3::Slerp(kF, kB, 0.5f)));
    EXPECT_NEAR(Vector3::Slerp(kF, kB, 0.5f).magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));
    // The step is in radians here, unlike the degrees of Quaternion::RotateTowards: PI / 4 is half
    // of the 90 degree turn.
    EXPECT_TRUE(Near(Vector3::RotateTowards(kF, kR, Mathf::PI / 4, 0), Vector3(1, 0, 1).normalized()));
    // Direction and length have separate limits. A step of 10 radians covers the whole turn, but
    // the length may grow by only 0.5, from 1 to 1.5 on its way to 2.
    EXPECT_TRUE(Near(Vector3::RotateTowards(kF, kR * 2, 10, 0.5f), kR * 1.5f));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 1}, 2), {0, 0, 1}));
    // The length of the second vector must cancel out: the dot is 5, divided by 25 and times 5
    // gives 1.
    EXPECT_TRUE(Near(Vector3::Project({1, 1, 0}, {0, 5, 0}), {0, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Project({1, 1, 0}, Vector3::Zero()), Vector3::Zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 1, 0}, kU), {1, 0, 0}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, kU), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, -2}, {3, 0, -1}), {1, 0, -2}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, -2}, {3, 0, -1}), {3, 5, -1}));
    EXPECT_NEAR(Vector3::Distance({1, 2, 3}, {1, 2, 5}), 2.0f, 1e-6f);
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({0, 10}, 4), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {0, 10}, 3), {0, 10, 0}));
}

// ---------------------------------------------------------------- Mathf

TEST(MathScalar, RoundingTable) {
    struct Case {
        float v;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. 1e10 does
    // not fit an int, and converting it directly is undefined in C++, so the expected result is
    // the largest int.
    const std::vector<Case> cases = {
        {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},    {3.5f, 4, 3, 4},     {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},  {2.6f, 3, 2, 3},     {-2.6f, -3, -3, -2},
        {0, 0, 0, 0},      {7, 7, 7, 7},       {1e10f, INT32_MAX, INT32_MAX, INT32_MAX},
    };
    for (Case c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.v), c.round) << c.v;
        EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << c.v;
        EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << c.v;
    }
    // NaN has no integer value either; the agreed result is 0.
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(MathScalar, ScalarHelpersTable) {
    struct Case {
        const char* name;
        float got, want;
    };
    // LerpAngle does not wrap its result: 350 + 0.5 * 20 = 360, not 0. DeltaAngle keeps 180
    // positive. PingPong(7, 5) is 2 past the turning point, so 5 - 2 = 3. SmoothStep at 0.25 is 3
    // * 0.0625 - 2 * 0.015625 = 0.15625. InverseLerp with equal ends must give 0 instead of
    // dividing by zero.
    const std::vector<Case> cases = {
        {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0},
        {"Clamp above", Mathf::Clamp(3.0f, 0.0f, 2.0f), 2},
        {"Clamp int", static_cast<float>(Mathf::Clamp(5, 0, 3)), 3},
        {"Clamp01", Mathf::Clamp01(1.5f), 1},
        {"Lerp clamps high", Mathf::Lerp(0, 10, 2), 10},
        {"Lerp clamps low", Mathf::Lerp(0, 10, -1), 0},
        {"Lerp mid", Mathf::Lerp(0, 10, 0.25f), 2.5f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 2), 20},
        {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp clamps", Mathf::InverseLerp(10, 20, 30), 1},
        {"InverseLerp a==b", Mathf::InverseLerp(5, 5, 7), 0},
        {"LerpAngle wraps", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowards", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards arrives", Mathf::MoveTowards(9, 10, 3), 10},
        {"MoveTowards down", Mathf::MoveTowards(0, -10, 3), -3},
        {"Repeat", Mathf::Repeat(370, 360), 10},
        {"Repeat negative", Mathf::Repeat(-10, 360), 350},
        {"PingPong up", Mathf::PingPong(3, 5), 3},
        {"PingPong down", Mathf::PingPong(7, 5), 3},
        {"DeltaAngle", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle negative", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle 180", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle big", Mathf::DeltaAngle(0, 720 + 90), 90},
        {"Sign 0", Mathf::Sign(0), 1},
        {"Sign -", Mathf::Sign(-3), -1},
        {"SmoothStep mid", Mathf::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep clamps", Mathf::SmoothStep(0, 10, 2), 10},
        {"SmoothStep quarter", Mathf::SmoothStep(0, 1, 0.25f), 0.15625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-4f) << c.name;
    // In float the sum rounds to the next value after 1, about 1.2e-7 away, so the two arguments
    // are close but not identical.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

// ---------------------------------------------------------------- Matrix4x4

TEST(MathMatrix4x4, TrsMultiplyAndInverse) {
    struct Case {
        Vector3 t;
        Quaternion r;
        Vector3 s;
    };
    // The last two rows scale unevenly and mirror x with -1, so an inverse that merely transposed
    // the rotation part would fail.
    const std::vector<Case> cases = {
        {{0, 0, 0}, Quaternion::Identity(), {1, 1, 1}},
        {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
        {{-5, 0, 2}, Quaternion::Euler(30, -60, 15), {2, 0.5f, 3}},
        {{0, 10, 0}, Quaternion::Euler(90, 0, 0), {-1, 1, 1}},
    };
    const Vector3 p{0.5f, -1, 2};
    for (const Case& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.t, c.r, c.s);
        // States the order inside TRS: scale first, then rotate, then translate. MultiplyVector
        // below drops the translation.
        EXPECT_TRUE(Near(m.MultiplyPoint(p), c.t + c.r * Vector3::Scale(c.s, p)));
        EXPECT_TRUE(Near(m.MultiplyVector(p), c.r * Vector3::Scale(c.s, p)));
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p));
        const Matrix4x4 id = m * inv;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(id.m[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
    }
    // m * n applies n first.
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Identity(), Vector3::One());
    const Matrix4x4 b = Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One());
    // b turns forward to {1, 0, 0} and a then shifts it to {2, 0, 0}. In the other order the shift
    // gives {1, 0, 1}, which the turn takes to {1, 0, -1}.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(kF), {2, 0, 0}));
    EXPECT_TRUE(Near((b * a).MultiplyPoint(kF), {1, 0, -1}));
    // Singular: zero matrix, no NaN.
    const Matrix4x4 singular = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1}).inverse();
    for (auto& row : singular.m)
        for (float e : row) EXPECT_EQ(e, 0.0f);
    // Default is identity.
    EXPECT_TRUE(Near(Matrix4x4{}.MultiplyPoint(p), p));
}

// ---------------------------------------------------------------- text

TEST(MathText, ToStringForms) {
    struct Case {
        std::string got, want;
    };
    // Vectors print two decimals, quaternions five and colors three. The exact tie 0.125 goes up
    // to 0.13, not to the even 0.12, and a value that rounds to zero loses its minus sign, so
    // -0.001 prints as 0.00.
    const std::vector<Case> cases = {
        {Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)"},
        {Vector3(-0.5f, 0.125f, 1234.567f).ToString(), "(-0.50, 0.13, 1234.57)"},
        {Vector3(-0.001f, -0.0f, 0).ToString(), "(0.00, 0.00, 0.00)"},
        {Vector2(1, 2).ToString(), "(1.00, 2.00)"},
        {Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)"},
        {Quaternion::Euler(0, 90, 0).ToString(), "(0.00000, 0.70711, 0.00000, 0.70711)"},
        {Color::Red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {Color(0.25f, 0.5f, 0.0005f, 0).ToString(), "RGBA(0.250, 0.500, 0.001, 0.000)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(MathColor, Lerp) {
    // t is clamped, so 2 and -1 return the end colors. At the midpoint alpha stays 1 because both
    // ends are opaque.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -1), Color::Black());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}
