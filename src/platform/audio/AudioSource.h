#pragma once
// Plays a clip. Play restarts it from the beginning, cutting off only this source's own sound.
// Playback state and timing follow the engine's real-time clock, so a non-looping source stops
// being "playing" once its clip's length has passed, with or without a device. 3-D sources
// (spatialBlend > 0) are attenuated by their distance to the audio listener.
#include <memory>

#include "platform/audio/AudioRolloff.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = true;  // plays whenever the source becomes enabled
    bool loop = false;
    bool mute = false;
    float volumeValue = 1;    // the scene's "volume"; use volume() / set_volume()
    float pitch = 1;          // kept for scene data; playback speed is not changed
    float spatialBlend = 0;   // 0 = 2-D, 1 = fully 3-D
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    ~AudioSource() override;

    float volume() const;             // 0..1
    void set_volume(float v);         // clamped to 0..1
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    float time() const;               // seconds into the clip

    // Gain heard at a listener position: volume, mute and the blended distance attenuation.
    float GainAt(Vector3 listenerPosition) const;
    int channel() const { return channel_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    double now() const;
    double elapsed() const;
    void releaseChannel();
    AudioSystem* system_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    double startTime_ = 0;
    double pausedAt_ = 0;
    int channel_ = -1;
};

}  // namespace platform
