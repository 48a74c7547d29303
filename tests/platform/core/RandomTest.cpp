/*
 * Checks the ranges, uniformity and repeatability of the random draws, and the range, continuity
 * and repeatability of Perlin noise. Random is used through static calls on shared state, so Seed
 * must come before any draws whose values have to repeat. Draws made after seeding advance that
 * state, and adding or reordering them changes what later calls return. FloatFromBits and the
 * noise tests need no seeding.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace platform;

TEST(CoreRandom, IntBoundsAreInclusive) {
    struct Case {
        int lo, hi;
        std::set<int> expected;  // every value that must appear (and nothing else)
    };
    // Bounds in the wrong order yield the first one: {7, 3} gives 7 each time, and {0, -1} gives
    // 0.
    const std::vector<Case> cases = {
        {0, 2, {0, 1, 2}},   {-3, 3, {-3, -2, -1, 0, 1, 2, 3}},
        {5, 5, {5}},         {0, -1, {0}},  // 0..n-1 with n = 0
        {7, 3, {7}},         {INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}},
        {INT_MIN, INT_MIN + 1, {INT_MIN, INT_MIN + 1}},
    };
    // With a fixed seed the outcome repeats from run to run. 2000 draws over at most seven values
    // make a missing value practically impossible.
    Random::Seed(1234);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Int(c.lo, c.hi));
        EXPECT_EQ(seen, c.expected) << c.lo << ".." << c.hi;
    }
    for (int i = 0; i < 1000; ++i) {
        // Any int is valid here, so there is nothing to compare. The range holds 2^32 values, a
        // count that would wrap to 0 in 32 bits.
        const int v = Random::Int(INT_MIN, INT_MAX);  // full range: no overflow
        (void)v;
        const int w = Random::Int(-1000000000, 1000000000);
        EXPECT_GE(w, -1000000000);
        EXPECT_LE(w, 1000000000);
    }
}

TEST(CoreRandom, IntIsRoughlyUniform) {
    Random::Seed(99);
    std::map<int, int> counts;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++counts[Random::Int(0, 9)];
    // A value that was not drawn has no entry in the map, so the loop below could not notice it;
    // the size check does.
    ASSERT_EQ(counts.size(), 10u);
    for (auto [value, count] : counts) {
        // Each value is expected 2000 times with a standard deviation of about 42, so a margin of
        // 300 is about seven deviations.
        EXPECT_GT(count, n / 10 - 300) << value;
        EXPECT_LT(count, n / 10 + 300) << value;
    }
}

TEST(CoreRandom, FloatStaysInTheClosedRange) {
    struct Case {
        float lo, hi;
    };
    Random::Seed(7);
    for (Case c : std::vector<Case>{{0, 1}, {-50, 50}, {-5, 5}, {3, 3}, {10, -10}, {0.1f, 0.2f}, {-1e30f, 1e30f}}) {
        // The pair {10, -10} is given in reverse, so the bounds are sorted before checking.
        const float a = std::min(c.lo, c.hi), b = std::max(c.lo, c.hi);
        double sum = 0;
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Float(c.lo, c.hi);
            ASSERT_GE(v, a) << c.lo << ".." << c.hi;
            ASSERT_LE(v, b) << c.lo << ".." << c.hi;
            sum += v;
        }
        // The mean of 5000 uniform draws strays by about 0.4% of the width, so 3% is generous. The
        // added 1e-6 keeps the tolerance above 0 for {3, 3}, whose width is 0.
        EXPECT_NEAR(sum / 5000, (double(a) + b) / 2, (double(b) - a) * 0.03 + 1e-6) << c.lo << ".." << c.hi;
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(CoreRandom, FloatMappingReachesBothEnds) {
    struct Case {
        uint32_t bits;
        float lo, hi, expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, 0},           {0xFFFFFFFFu, 0, 1, 1},       {0, -50, 50, -50},
        {0xFFFFFFFFu, -50, 50, 50}, {0x80000000u, -50, 50, 0}, {0xFFFFFFFFu, 0.1f, 0.2f, 0.2f},
        {0, 0.1f, 0.2f, 0.1f},  {0x7FFFFFFFu, 3, 3, 3},
    };
    for (Case c : cases)
        EXPECT_NEAR(Random::FloatFromBits(c.bits, c.lo, c.hi), c.expected, 1e-5f) << c.bits << " " << c.lo;
    // Exact, unlike the table above: rounding in lo + (hi - lo) * t could miss the upper end by a
    // bit or step past it.
    EXPECT_EQ(Random::FloatFromBits(0xFFFFFFFFu, 0.1f, 0.2f), 0.2f);
    EXPECT_EQ(Random::FloatFromBits(0, 0.1f, 0.2f), 0.1f);
}

TEST(CoreRandom, SameSeedSameSequence) {
    // Mixes Int and Float draws so that both have to follow the seeded state. A double holds
    // either result exactly.
    auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Int(0, 1000));
            out.push_back(Random::Float(-1, 1));
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(CoreRandom, SeededDrawsAreStableAcrossRuns) {
    // Golden values: mt19937_64's sequence is fixed by the C++ standard, and the range mapping is
    // ours, so these hold on every platform and build.
    Random::Seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Int(0, 99));
    const std::vector<int> expectedInts = {6, 24, 50, 62, 81, 28, 36, 44};
    EXPECT_EQ(ints, expectedInts);
    // Seeding again restarts the sequence, so this Float is a first draw and does not depend on
    // the eight Int calls above.
    Random::Seed(42);
    const float f = Random::Float(0, 1);
    EXPECT_FLOAT_EQ(f, 0.7551555f);
}

TEST(NoisePerlin, RangeDeterminismAndLattice) {
    // Starts inverted, so the first sample in 0 to 1 replaces both or equals them.
    float lo = 1, hi = 0;
    double sum = 0;
    int n = 0;
    for (float x = -20; x < 20; x += 0.37f)
        for (float y = -20; y < 20; y += 0.41f) {
            const float v = Noise::Perlin(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            ASSERT_EQ(v, Noise::Perlin(x, y));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            ++n;
        }
    EXPECT_LT(lo, 0.3f);  // it varies...
    EXPECT_GT(hi, 0.7f);
    EXPECT_NEAR(sum / n, 0.5, 0.05);  // ...around the middle
    // At whole coordinates the offset to the lattice point is zero, so gradient noise contributes
    // nothing and the result sits at the middle, 0.5.
    for (float x : {0.0f, 1.0f, -3.0f, 100.0f})
        for (float y : {0.0f, 2.0f, -7.0f}) EXPECT_FLOAT_EQ(Noise::Perlin(x, y), 0.5f) << x << "," << y;
}

TEST(NoisePerlin, SmoothAndSafe) {
    struct Case {
        float x, y;
    };
    for (Case c : std::vector<Case>{{0.3f, 0.7f}, {12.5f, -3.25f}, {-100.1f, 55.5f}, {2.0f * 7 + 10, 0.1f * 3 + 5}}) {
        const float v = Noise::Perlin(c.x, c.y);
        // Allows a change of at most 0.01 for a step of 0.001, so a jump at a cell border would
        // fail. The last row has x = 24, right on such a border.
        EXPECT_LT(std::fabs(Noise::Perlin(c.x + 0.001f, c.y) - v), 0.01f);
        EXPECT_LT(std::fabs(Noise::Perlin(c.x, c.y + 0.001f) - v), 0.01f);
    }
    const std::vector<float> weird = {1e20f, -1e20f, INFINITY, -INFINITY, NAN, 3.4e38f};
    for (float w : weird) {
        const float v = Noise::Perlin(w, 0.5f);
        // Comparisons with NaN are false, so this also rejects a NaN result. Inputs like 1e20 do
        // not fit an int, so a plain conversion to a cell index would be undefined.
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << w;
        const float u = Noise::Perlin(0.5f, w);
        EXPECT_TRUE(u >= 0.0f && u <= 1.0f) << w;
    }
    // Both points are cell centres one cell apart; equal values would suggest that the same
    // pattern repeats in each cell.
    EXPECT_NE(Noise::Perlin(0.5f, 0.5f), Noise::Perlin(1.5f, 0.5f));
}
