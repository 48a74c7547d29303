// One process-wide, seedable generator (std::mt19937_64, whose output sequence the C++ standard
// fixes), with our own range mapping so a seed gives the same draws on every platform and library.
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

namespace platform {

namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937_64 engine;
    Generator() {
        // Unseeded runs differ, as a game's randomness should; call Random::Seed for repeatability.
        std::random_device rd;
        engine.seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
    }
};

Generator& TheGenerator() {
    static Generator g;
    return g;
}

uint64_t Next64() {
    Generator& g = TheGenerator();
    std::lock_guard<std::mutex> lock(g.mutex);
    return g.engine();
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Generator& g = TheGenerator();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.engine.seed(seed);
}

int Random::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;  // 2 .. 2^32
    // Rejection sampling: accept only below the largest multiple of range, so every value is equally likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
    uint64_t r;
    do {
        r = Next64();
    } while (r > limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(r % range));
}

float Random::Float(float lo, float hi) { return FloatFromBits(static_cast<uint32_t>(Next64() >> 32), lo, hi); }

float Random::FloatFromBits(uint32_t bits, float lo, float hi) {
    // u in the closed range [0, 1]: 32 random bits over 2^32 - 1.
    const double u = static_cast<double>(bits) / 4294967295.0;
    const double v = static_cast<double>(lo) + (static_cast<double>(hi) - lo) * u;
    const float f = static_cast<float>(v);
    const float a = std::min(lo, hi), b = std::max(lo, hi);
    return f < a ? a : (f > b ? b : f);  // NaN bounds pass through
}

namespace Noise {

namespace {

// Ken Perlin's reference permutation.
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,
    142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252,
    219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,
    175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230,
    220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209,
    76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
    3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,
    227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
    221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178,
    185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,
    145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,
    45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
    215, 61,  156, 180};

int Perm(int i) { return kPerm[i & 255]; }

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Dot product of the lattice gradient chosen by `hash` with (x, y). Gradients: the four axis
// directions and the four diagonals (each component +-1), so |noise| <= 1.
double Grad(int hash, double x, double y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// Integer lattice cell (mod 256) and fraction of one coordinate.
void Split(double v, int& cell, double& frac) {
    const double f = std::floor(v);
    frac = v - f;
    double m = std::fmod(f, 256.0);
    if (m < 0) m += 256.0;
    cell = static_cast<int>(m) & 255;
}

}  // namespace

float Perlin(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    int xi, yi;
    double xf, yf;
    Split(x, xi, xf);
    Split(y, yi, yf);
    const double u = Fade(xf), v = Fade(yf);
    const int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    const int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    const double x1 = Grad(aa, xf, yf) + u * (Grad(ba, xf - 1, yf) - Grad(aa, xf, yf));
    const double x2 = Grad(ab, xf, yf - 1) + u * (Grad(bb, xf - 1, yf - 1) - Grad(ab, xf, yf - 1));
    const double n = x1 + v * (x2 - x1);  // -1 .. 1
    const double r = 0.5 + 0.5 * n;
    return static_cast<float>(std::clamp(r, 0.0, 1.0));
}

}  // namespace Noise

}  // namespace platform
