#pragma once
// The master gain over the final mix, with headroom: the gain is applied in full while the result
// stays under a ceiling below full scale; a louder stretch (two loud sounds at once) is turned
// down at once to meet the ceiling and eased back over a tenth of a second, so no sample is ever
// clipped to full scale. Runs on the audio thread; one instance per output.
#include <cstdint>

namespace platform {

class MixHeadroom {
public:
    static constexpr float kCeiling = 0.95f;  // of full scale
    static constexpr float kReleaseSeconds = 0.1f;

    explicit MixHeadroom(int frequency = 44100);
    // `samples` holds `frames` frames of `channels` interleaved signed 16-bit samples.
    void Apply(int16_t* samples, int frames, int channels, float gain);
    float reduction() const { return reduction_; }  // 1: none

private:
    float release_;  // the share of the way back to no reduction made per frame
    float reduction_ = 1;
};

}  // namespace platform
