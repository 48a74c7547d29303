/*
 * Applies gain to interleaved samples with a limiter that drops at once and recovers slowly.
 * reduction_ carries over between calls, so buffers join smoothly.
 */
#include "platform/audio/MixHeadroom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

namespace {
constexpr float kFull = 32767.0f;
}

// An exponential approach: after kReleaseSeconds about 63% of the reduction is undone. The floor
// of 1 avoids dividing by zero.
MixHeadroom::MixHeadroom(int frequency)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(frequency, 1))))) {}

void MixHeadroom::Apply(int16_t* samples, int frames, int channels, float gain) {
    if (channels < 1) return;
    const float ceiling = kCeiling * kFull;
    for (int f = 0; f < frames; ++f) {
        int16_t* frame = samples + static_cast<std::ptrdiff_t>(f) * channels;
        float peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(static_cast<float>(frame[c]) * gain));
        reduction_ += (1.0f - reduction_) * release_;
        // One factor serves the whole frame, preserving the balance between channels. A peak of
        // 20000 at gain 2 reaches 40000, so the factor drops to about 0.78.
        if (peak * reduction_ > ceiling) reduction_ = ceiling / peak;
        const float g = gain * reduction_;
        for (int c = 0; c < channels; ++c)
            frame[c] = static_cast<int16_t>(std::clamp(std::lround(static_cast<float>(frame[c]) * g), -32767L, 32767L));
    }
}

}  // namespace platform
