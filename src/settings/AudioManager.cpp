#include "settings/AudioManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(AudioManager, r) { r.Field("audioMixer", &AudioManager::audioMixer); }

namespace {
// 20 x log10(6) in single precision: the clips are authored quiet and amplified six times.
constexpr float kMasterVolumeDb = 15.563025f;
}  // namespace

// A mixer without the parameter leaves the volume as it is; nothing is reported.
void AudioManager::Start() {
    if (audioMixer) audioMixer->SetFloat(AudioMixer::kMasterVolume, kMasterVolumeDb);
}

}  // namespace game
