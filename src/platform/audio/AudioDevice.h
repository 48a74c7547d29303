#pragma once
// The process's SDL_mixer output, shared by every engine that plays sound and closed when the last
// one lets go. Headless it opens none; then, as when no device opens at all, open() is false and
// sources keep their state and timing silently. The master gain is applied after mixing, with
// headroom: what would pass full scale is turned down instead of clipped.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MixHeadroom.h"

namespace platform {

class AudioDevice {
public:
    static std::shared_ptr<AudioDevice> Acquire(bool headless);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return open_; }
    const std::string& driver() const { return driver_; }
    // Bumped at each open: mixer chunks made for an earlier device are rebuilt.
    static int generation();

    // A free mixer channel (grown as needed); -1 without a device.
    int AllocateChannel();
    void ReleaseChannel(int channel);
    void SetMasterGain(float gain);
    float masterGain() const;

    // What the audio thread works with over the final mix.
    struct Output {
        MixHeadroom mix;
        int channels;
    };

private:
    AudioDevice() = default;
    void openDevice(bool headless);
    std::unique_ptr<Output> output_;
    bool open_ = false;
    std::string driver_;
    std::vector<bool> used_;
};

}  // namespace platform
