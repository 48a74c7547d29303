/*
 * Keeps named decibel values and turns the master one into an output gain. Parameters come into
 * being only in Create or Load; SetFloat changes existing ones and forwards a new master volume to
 * the current engine's audio system.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FileBytes.h"
#include "platform/core/JsonParser.h"

namespace platform {

namespace {
// The constant exists to run the lambda during static initialisation, which registers the loader
// without an explicit call.
[[maybe_unused]] const bool mixerLoaderRegistered = [] {
    Assets::RegisterLoader<AudioMixer>([](const std::string& path) { return AudioMixer::Load(Assets::FullPath(path)); });
    return true;
}();
}  // namespace

// 0 dB gives 1, -20 dB gives 0.1 and 6 dB gives about 2.
float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

std::shared_ptr<AudioMixer> AudioMixer::Create(const std::vector<std::string>& exposed) {
    auto m = std::make_shared<AudioMixer>();
    // Parameters start at 0 dB, which is unchanged loudness; a repeated name yields one entry.
    for (const auto& name : exposed) m->params_[name] = 0;
    return m;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& fullPath) {
    std::string text, error;
    if (!ReadFileBytes(fullPath, text, error))
        throw AssetError(fullPath + ": cannot open the audio mixer file (" + error + ")");
    nlohmann::json doc = JsonParser::ParseAsset(text, fullPath);
    if (!doc.is_object() || !doc.contains("exposed") || !doc["exposed"].is_object())
        throw AssetError(fullPath + ": the audio mixer needs an object \"exposed\" of parameter names to decibels");
    auto m = std::make_shared<AudioMixer>();
    for (auto& [name, value] : doc["exposed"].items()) {
        float decibels = 0;
        if (!JsonParser::ToFloat(value, decibels))
            throw AssetError(fullPath + ": exposed parameter \"" + name + "\" must be a number of decibels");
        m->params_[name] = decibels;
    }
    return m;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second = decibels;
    // Without a current engine the value is only stored. The new value must already be in params_,
    // since masterGain() reads it from there.
    if (name == kMasterVolume && Engine::hasCurrent()) AudioSystem::Of(Engine::current()).SetMasterGain(masterGain());
    return true;
}

// Leaves `decibels` untouched when the name is unknown.
bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::masterGain() const {
    auto it = params_.find(kMasterVolume);
    return it == params_.end() ? 1.0f : DecibelsToGain(it->second);
}

}  // namespace platform
