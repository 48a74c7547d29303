// The output's headroom: the master gain of six over the shipped sounds, alone and in the loudest
// pair a punch makes (the hit with a death sound), never reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/MixHeadroom.h"
#include "support/GameHarness.h"

namespace {

using platform::MixHeadroom;

// The 16-bit mono samples of a shipped clip.
std::vector<int16_t> Samples(const std::string& clip) {
    std::ifstream in(support::SourceAssets() + "/sounds/" + clip, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::string(&bytes[at], 4) == "data") {
            std::vector<int16_t> out(size / 2);
            std::memcpy(out.data(), &bytes[at + 8], out.size() * 2);
            return out;
        }
        at += 8 + size + (size & 1);
    }
    ADD_FAILURE() << clip << ": no data chunk";
    return {};
}

// Clips started together, mixed as the mixer does (summed, clamped to 16 bits) into stereo frames
// at the output's rate, twice the clips'.
std::vector<int16_t> Mix(const std::vector<std::vector<int16_t>>& clips) {
    size_t frames = 0;
    for (const auto& c : clips) frames = std::max(frames, c.size() * 2);
    std::vector<int16_t> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (const auto& c : clips)
            if (f / 2 < c.size()) sum += c[f / 2];
        out[f * 2] = out[f * 2 + 1] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
    return out;
}

// Through the headroom in the device's 1024-frame buffers at the master gain of six.
std::vector<int16_t> Out(std::vector<int16_t> mix) {
    MixHeadroom headroom(44100);
    const int frames = static_cast<int>(mix.size() / 2);
    for (int at = 0; at < frames; at += 1024) headroom.Apply(mix.data() + at * 2, std::min(1024, frames - at), 2, 6.0f);
    return mix;
}

int FullScale(const std::vector<int16_t>& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](int16_t v) { return v >= 32767 || v <= -32767; }));
}
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(MixHeadroom, TheLoudestPairStaysBelowFullScaleAndASingleSoundPassesUntouched) {
    const auto hit = Samples("hit.wav");
    for (const char* death : {"death_1.wav", "death_2.wav", "death_3.wav"}) {
        SCOPED_TRACE(death);
        const auto pair = Out(Mix({hit, Samples(death)}));
        EXPECT_EQ(FullScale(pair), 0);
        // Turned down only as far as the ceiling asks: still loud.
        EXPECT_GT(Peak(pair), 0.9f * 32767);
        EXPECT_LE(Peak(pair), std::lround(MixHeadroom::kCeiling * 32767));
    }
    // One sound alone fits under the ceiling: exactly six times louder.
    const auto mix = Mix({hit});
    const auto alone = Out(mix);
    for (size_t i = 0; i < mix.size(); ++i) ASSERT_EQ(alone[i], std::lround(mix[i] * 6.0f)) << i;
}

TEST(MixHeadroom, AfterALoudStretchTheGainComesBackOverATenthOfASecond) {
    MixHeadroom headroom(44100);
    std::vector<int16_t> loud(2 * 441, 20000), quiet(2 * 44100, 1000);
    headroom.Apply(loud.data(), 441, 2, 6.0f);
    EXPECT_NEAR(headroom.reduction(), MixHeadroom::kCeiling * 32767 / 120000, 1e-3f);
    headroom.Apply(quiet.data(), 8820, 2, 6.0f);  // 0.2 s
    EXPECT_GT(headroom.reduction(), 0.85f);
    EXPECT_LT(headroom.reduction(), 0.95f);
    headroom.Apply(quiet.data() + 2 * 8820, 44100 - 8820, 2, 6.0f);
    EXPECT_GT(headroom.reduction(), 0.999f);
}

}  // namespace
