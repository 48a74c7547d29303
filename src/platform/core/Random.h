#pragma once
// Seedable randomness. Integer draws include both bounds; float draws cover the closed range.
#include <cstdint>

namespace platform {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [lo, hi], both inclusive; lo when hi < lo.
    static int Int(int lo, int hi);
    // Uniform float in [lo, hi], closed.
    static float Float(float lo, float hi);
    static float Value() { return Float(0.0f, 1.0f); }
    // The mapping Float applies to its 32 random bits: 0 gives lo, 0xFFFFFFFF gives hi (for tests).
    static float FloatFromBits(uint32_t bits, float lo, float hi);
};

// 2-D Perlin noise, values in 0..1.
namespace Noise {
float Perlin(float x, float y);
}

}  // namespace platform
