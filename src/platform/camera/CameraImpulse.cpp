#include "platform/camera/CameraImpulse.h"

#include <cmath>

#include "platform/core/Random.h"

namespace platform {

Vector3 CameraImpulse::Displacement(double now, Vector3 listener) const {
    float age = static_cast<float>(now - startTime);
    if (age < 0 || age >= duration || duration <= 0) return {};
    float gain = 1;
    if (radius > 0) gain = Mathf::Clamp01(1 - Vector3::Distance(origin, listener) / radius);
    float left = 1 - age / duration;
    float envelope = left * left;
    // A kick along the velocity at once, then a damped wobble roughened by noise.
    float wave = std::cos(2 * Mathf::PI * frequency * age);
    float rough = Noise::Perlin(seed, age * frequency) * 2 - 1;
    return velocity * ((0.75f * wave + 0.25f * rough) * envelope * gain);
}

}  // namespace platform
