#pragma once
// The audio kind: start here.
//   AudioSource* s = go->GetComponent<AudioSource>(); s->Play(); s->isPlaying(); s->set_volume(0.5f);
//   mixer->SetFloat("MasterVolume", 15.563025f);
// Clips are WAV assets (Assets::Load<AudioClip>("sounds/hit.wav")); mixers are JSON assets.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRolloff.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace platform {
class Engine;
}

namespace platform::audio {

// Adds the audio system (opening the device) and links the audio component types and the clip
// and mixer loaders into the program.
AudioSystem& Install(Engine& engine);

}  // namespace platform::audio
