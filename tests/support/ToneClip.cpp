/*
 * Assembles a 16-bit mono WAV in memory, header first and then a sine wave, and attaches clips to
 * audio sources.
 */
#include "support/ToneClip.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"

namespace support {

std::shared_ptr<platform::AudioClip> ToneClip(float seconds, int rate) {
    const auto samples = static_cast<uint32_t>(std::lround(seconds * static_cast<float>(rate)));
    std::vector<unsigned char> wav;
    // WAV numbers are stored low byte first; shifting gives that order on any host.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<unsigned char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<unsigned char>(v >> (8 * i))); };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    // This size leaves out the first 8 bytes: 4000 samples give 8036 in a file of 8044.
    u32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, at two bytes per sample.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(samples * 2);
    // The wave advances 0.3 radians per sample, so its pitch follows the rate: about 382 Hz at
    // 8000.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(static_cast<double>(i) * 0.3))));
    return platform::AudioClip::FromWav(std::move(wav), "tone");
}

void AddSources(platform::GameObject& go, int count, const std::shared_ptr<platform::AudioClip>& clip) {
    for (int i = 0; i < count; ++i) {
        auto* s = go.AddComponent<platform::AudioSource>();
        s->playOnAwake = false;
        // The sources share one clip rather than copies.
        s->clip = clip;
    }
}

}  // namespace support
