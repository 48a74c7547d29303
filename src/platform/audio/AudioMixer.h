#pragma once
// A mixer with exposed parameters in decibels. "MasterVolume" drives the output gain of the
// engine's audio (0 dB = unchanged; above 0 dB amplifies, with the output clipped to range).
// File form (JSON): {"exposed": {"MasterVolume": 0}}.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace platform {

class AudioMixer : public Asset {
public:
    static constexpr const char* kMasterVolume = "MasterVolume";

    static std::shared_ptr<AudioMixer> Create(const std::vector<std::string>& exposed);
    // Throws AssetError naming the file when it is missing or malformed.
    static std::shared_ptr<AudioMixer> Load(const std::string& fullPath);

    // False, and nothing changes, for a parameter the mixer does not expose.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;
    // The amplitude factor of "MasterVolume" (1 when not exposed).
    float masterGain() const;

private:
    std::map<std::string, float> params_;
};

// 10^(dB / 20).
float DecibelsToGain(float decibels);

}  // namespace platform
