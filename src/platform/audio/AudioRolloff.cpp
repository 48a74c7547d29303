/*
 * Computes distance attenuation from a distance first clamped to the source's range.
 */
#include "platform/audio/AudioRolloff.h"

#include <algorithm>

namespace platform {

float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    // The floor keeps lo / d from dividing by zero when minDistance is 0.
    float lo = std::max(minDistance, 1e-4f);
    float hi = std::max(maxDistance, lo);
    float d = std::clamp(distance, lo, hi);
    // With a range of 1 to 5, distance 3 gives 1 - 2 / 4 = 0.5. An empty range gives 1 instead of
    // dividing by zero.
    if (mode == AudioRolloffMode::Linear) return hi > lo ? 1.0f - (d - lo) / (hi - lo) : 1.0f;
    return lo / d;
}

}  // namespace platform
