/*
 * Tracks playback by clock arithmetic and treats the mixer channel as an optional extra. Awake
 * registers the source with its engine's AudioSystem; Play notes the start time and asks that
 * system for a channel, and Stop gives it back. Position and end of playback come from the
 * engine's unscaled time, so they hold even when channel_ is -1. The system reads GainAt and
 * isPlaying to mix the channel and to reclaim it.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(AudioSource, r) {
    r.Field("clip", &AudioSource::clip)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volumeValue)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// system_ is already null after OnDestroy or once the system itself has gone; otherwise this
// removes the raw pointer the system still holds.
AudioSource::~AudioSource() {
    if (system_) system_->Unregister(this);
}

void AudioSource::Awake() {
    system_ = &AudioSystem::Of(gameObject()->engine());
    system_->Register(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

float AudioSource::volume() const { return Mathf::Clamp01(volumeValue); }
void AudioSource::set_volume(float v) {
    volumeValue = Mathf::Clamp01(v);
    if (system_) system_->ApplyMix(*this);
}

double AudioSource::now() const { return gameObject()->engine().unscaledTime(); }

// While paused, time is measured to the moment of the pause, so the position stands still.
double AudioSource::elapsed() const { return (paused_ ? pausedAt_ : now()) - startTime_; }

void AudioSource::Play() {
    // Gives up the old channel before anything else, so a restart never holds two and a Play
    // without a clip still silences the source.
    releaseChannel();
    playing_ = false;
    paused_ = false;
    if (!clip) {
        Log::Warning("AudioSource on \"" + gameObject()->name() + "\": Play without a clip");
        return;
    }
    playing_ = true;
    startTime_ = now();
    if (system_) system_->StartChannel(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    releaseChannel();
}

void AudioSource::Pause() {
    // A source that has run past its clip's end no longer counts as playing, so it cannot be
    // paused.
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = now();
    if (channel_ >= 0) MixerLibrary::loaded()->Pause(channel_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    // Shifts the start by the length of the pause. Started at 10, paused at 12 and resumed at 15,
    // the start becomes 13 and elapsed is still 2.
    startTime_ += now() - pausedAt_;
    paused_ = false;
    if (channel_ >= 0) MixerLibrary::loaded()->Resume(channel_);
}

// The end is worked out on demand: playing_ stays true after a clip runs out, until Stop or
// another Play.
bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    return loop || elapsed() < static_cast<double>(clip->length());
}

float AudioSource::time() const {
    if (!playing_ || !clip) return 0;
    double t = elapsed();
    double len = clip->length();
    // A looping 4-second clip at 10 seconds elapsed reports 2. A finished non-looping one reports
    // its full length.
    if (loop && len > 0) t = std::fmod(t, len);
    return static_cast<float>(t < len ? t : len);
}

float AudioSource::GainAt(Vector3 listenerPosition) const {
    if (mute) return 0;
    float blend = Mathf::Clamp01(spatialBlend);
    float d = Vector3::Distance(transform().position(), listenerPosition);
    float attenuation = RolloffGain(rolloffMode, d, minDistance, maxDistance);
    // Blends between no attenuation and the full one: attenuation 0.25 at blend 0.5 and volume 1
    // gives 1 - 0.75 * 0.5 = 0.625.
    return volume() * (1 + (attenuation - 1) * blend);
}

// Can be called repeatedly, since channel_ becomes -1. It needs system_ to be still set to return
// the channel.
void AudioSource::releaseChannel() {
    if (channel_ >= 0 && system_) system_->ReleaseChannel(channel_);
    channel_ = -1;
}

}  // namespace platform
