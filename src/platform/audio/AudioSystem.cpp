/*
 * Connects an engine's sources to the shared device. Sources register themselves and call
 * StartChannel from Play; OnLateUpdate then refreshes the volume and panning of those holding a
 * channel, or takes the channel back once the sound is over. sources_ holds plain pointers, so a
 * source must unregister before it dies, and the system clears their pointers to itself when it
 * goes first.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

AudioSystem::AudioSystem() : AudioSystem(Engine::current()) {}

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), device_(AudioDevice::Acquire(engine.config().headless)) {
    // The device may be shared and carry an earlier gain, so it is brought in line with
    // masterGain_, which starts at 1.
    device_->SetMasterGain(1);
}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) {
        // Must come before system_ is cleared, because releaseChannel returns the channel through
        // it.
        s->releaseChannel();
        s->system_ = nullptr;
    }
}

// Creates the system on first use, so callers need no set-up step.
AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* s = engine.system<AudioSystem>()) return *s;
    return engine.AddSystem<AudioSystem>(engine);
}

bool AudioSystem::deviceOpen() const { return device_->open(); }

void AudioSystem::SetMasterGain(float gain) {
    masterGain_ = std::max(0.0f, gain);
    device_->SetMasterGain(masterGain_);
}

AudioListener* AudioSystem::listener() const { return engine_.FindObjectOfType<AudioListener>(); }

void AudioSystem::Register(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) { std::erase(sources_, s); }

void AudioSystem::StartChannel(AudioSource& s) {
    // Each early return leaves the source playing silently by its clock.
    if (!device_->open() || !s.clip) return;
    Mix_Chunk* chunk = s.clip->chunk();
    if (!chunk) return;
    int ch = device_->AllocateChannel();
    if (ch < 0) return;
    // channel_ is set first because ApplyMix ignores sources without one. Mixing before
    // PlayChannel keeps the sound from starting with the levels of the channel's previous user.
    s.channel_ = ch;
    ApplyMix(s);
    // A loop count of -1 repeats without end; 0 plays once.
    if (MixerLibrary::loaded()->PlayChannel(ch, chunk, s.loop ? -1 : 0) < 0) {
        device_->ReleaseChannel(ch);
        s.channel_ = -1;
    }
}

void AudioSystem::ReleaseChannel(int channel) { device_->ReleaseChannel(channel); }

void AudioSystem::ApplyMix(AudioSource& s) {
    if (s.channel_ < 0) return;
    AudioListener* l = listener();
    // Without a listener the source is heard from its own position, so distance does not weaken
    // it.
    Vector3 at = l ? l->transform().position() : s.transform().position();
    float gain = std::clamp(s.GainAt(at), 0.0f, 1.0f);
    const MixerLibrary& mix = *MixerLibrary::loaded();
    // Scales to the mixer's integer range of 0 to 128: a gain of 0.5 becomes 64.
    mix.Volume(s.channel_, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    // Pan by where the source lies across the listener's right, as far as the sound is 3-D.
    float pan = 0;
    if (l) {
        Vector3 to = (s.transform().position() - at).normalized();
        pan = Vector3::Dot(to, l->transform().right()) * Mathf::Clamp01(s.spatialBlend);
    }
    // Panning only lowers the far side. A source directly to the right gives pan 1, so left 0 and
    // right 255; at blend 0.5 left is 128.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan)));
    mix.SetPanning(s.channel_, left, right);
}

void AudioSystem::OnLateUpdate() {
    for (AudioSource* s : sources_) {
        if (s->channel_ < 0) continue;
        // Paused sources keep their channel so that UnPause can resume it.
        if (!s->isPlaying() && !s->isPaused()) s->releaseChannel();
        else ApplyMix(*s);
    }
}

}  // namespace platform
