/*
 * Opens one SDL_mixer output for the process and hands out its channels. Acquire creates the
 * device or shares the living one, and openDevice tries the system's sound driver before falling
 * back to SDL's "dummy" driver. Once open, sound mixed by SDL passes through applyMasterGain on
 * the audio thread, while engine code sets the gain through an atomic. The channel methods do
 * nothing useful until open_ is true, so callers must cope with a channel of -1.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "platform/audio/MixerLibrary.h"
#include "platform/audio/QuietStderr.h"
#include "platform/core/Log.h"
#include "platform/core/SdlLibrary.h"

namespace platform {

namespace {

// Written by engine code and read on the audio thread. Relaxed order is enough because no other
// data is published through it.
std::atomic<float> postGain{1.0f};
int deviceGeneration = 0;

// Runs on SDL's audio thread over the final mix (signed 16-bit, as opened).
void applyMasterGain(void* output, Uint8* stream, int len) {
    auto* headroom = static_cast<AudioDevice::Output*>(output);
    // len counts bytes and a sample takes two, so a 4096-byte stereo buffer gives 4096 / (2 * 2) =
    // 1024 frames.
    const int frames = len / (2 * headroom->channels);
    headroom->mix.Apply(reinterpret_cast<int16_t*>(stream), frames, headroom->channels,
                        postGain.load(std::memory_order_relaxed));
}

// A null driver leaves the choice to SDL. On failure `why` holds SDL's error and the subsystem is
// left shut down.
bool tryOpen(const SdlLibrary& sdl, const MixerLibrary& mix, const char* driver, std::string& why) {
    if (driver) sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = sdl.GetError();
        return false;
    }
    if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        why = sdl.GetError();
        // Balances the InitSubSystem above, so that a second attempt initialises afresh and takes
        // its own driver hint.
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Acquire(bool headless) {
    // A weak pointer lets the device close with its last owner; a later Acquire then opens a new
    // one. `headless` counts only for the call that creates the device.
    static std::weak_ptr<AudioDevice> shared;
    if (auto d = shared.lock()) return d;
    std::shared_ptr<AudioDevice> d(new AudioDevice());
    d->openDevice(headless);
    shared = d;
    return d;
}

void AudioDevice::openDevice(bool headless) {
    // Headless nobody listens: no device and no mixing thread (sources keep their state and timing).
    if (headless) return;
    std::string why;
    const SdlLibrary* sdl = SdlLibrary::Load(why);
    const MixerLibrary* mix = sdl ? MixerLibrary::Load(why) : nullptr;
    if (!mix) {
        Log::Warning("Audio: no mixer (" + why + "); sources keep their state without sound");
        return;
    }
    bool real = false;
    {
        QuietStderr quiet;
        real = tryOpen(*sdl, *mix, nullptr, why);
        if (!real) Log::Info("Audio: no sound device (" + why + "); playing on the silent driver");
    }
    // The dummy driver consumes the mix without sounding it, so channels work as usual. It is
    // tried only when the first attempt failed.
    open_ = real || tryOpen(*sdl, *mix, "dummy", why);
    if (!open_) {
        Log::Warning("Audio: no output device (" + why + "); sources keep their state without sound");
        return;
    }
    ++deviceGeneration;
    const char* name = sdl->GetCurrentAudioDriver();
    driver_ = name ? name : "";
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Reads back the format actually opened, which the callback's casts and frame arithmetic
    // depend on.
    mix->QuerySpec(&freq, &format, &channels);
    // The callback treats the stream as signed 16-bit samples, so it is hooked up only for that
    // format. output_ owns the state it is given and must outlive the hook.
    if (format == AUDIO_S16SYS && channels > 0) {
        output_ = std::make_unique<Output>(Output{MixHeadroom(freq), channels});
        mix->SetPostMix(applyMasterGain, output_.get());
    }
    // used_ mirrors the mixer's channel count, one flag per channel; the two must grow together.
    mix->AllocateChannels(32);
    used_.assign(32, false);
}

// Tears down in reverse order of opening. The hook goes first because output_, which it points to,
// is freed once this body ends.
AudioDevice::~AudioDevice() {
    if (!open_) return;
    const MixerLibrary& mix = *MixerLibrary::loaded();
    mix.SetPostMix(nullptr, nullptr);
    mix.HaltChannel(-1);
    mix.CloseAudio();
    SdlLibrary::Get().QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::generation() { return deviceGeneration; }

int AudioDevice::AllocateChannel() {
    if (!open_) return -1;
    auto it = std::find(used_.begin(), used_.end(), false);
    // Doubling when full turns 32 channels into 64, and the second search then finds index 32.
    // Existing channel numbers stay valid.
    if (it == used_.end()) {
        used_.resize(used_.size() * 2, false);
        MixerLibrary::loaded()->AllocateChannels(static_cast<int>(used_.size()));
        it = std::find(used_.begin(), used_.end(), false);
    }
    *it = true;
    return static_cast<int>(it - used_.begin());
}

void AudioDevice::ReleaseChannel(int channel) {
    if (!open_ || channel < 0 || channel >= static_cast<int>(used_.size())) return;
    // Halts before the channel is marked free, so its next user does not inherit a sound still
    // running.
    MixerLibrary::loaded()->HaltChannel(channel);
    used_[static_cast<size_t>(channel)] = false;
}

// Negative gains become 0, as they would invert the signal. The value is shared by the whole
// process, so the latest call wins.
void AudioDevice::SetMasterGain(float gain) { postGain.store(std::max(0.0f, gain), std::memory_order_relaxed); }
float AudioDevice::masterGain() const { return postGain.load(std::memory_order_relaxed); }

}  // namespace platform
