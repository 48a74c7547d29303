#pragma once
// The audio of one engine: holds the shared output device, gives each playing source a mixer
// channel, applies volume, 3-D attenuation and panning against the audio listener after the
// cameras have moved, frees the channels of finished sounds, and carries the master gain.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

namespace platform {

class AudioDevice;
class AudioListener;
class AudioSource;
class Engine;

class AudioSystem : public EngineSystem {
public:
    AudioSystem();  // for the engine that is current
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    static AudioSystem& Of(Engine& engine);

    int order() const override { return 200; }  // after the cameras
    void OnLateUpdate() override;

    bool deviceOpen() const;
    // Output amplitude factor (from the mixer's "MasterVolume"); above 1 the mix is clipped.
    void SetMasterGain(float gain);
    float masterGain() const { return masterGain_; }
    // The first enabled listener on an active object, or nullptr.
    AudioListener* listener() const;

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void StartChannel(AudioSource& s);
    void ReleaseChannel(int channel);
    void ApplyMix(AudioSource& s);

private:
    Engine& engine_;
    std::shared_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    float masterGain_ = 1;
};

}  // namespace platform
