#pragma once
// SDL_mixer, loaded when the first sound device opens: headless runs play nothing, so they never
// map it nor the many codec libraries it pulls in (a good share of a short run's start-up).
// Loaded once per process and kept.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace platform {

class MixerLibrary {
public:
    // The library, loaded on first call; nullptr with `why` when it or one of its functions is missing.
    static const MixerLibrary* Load(std::string& why);
    // The library when loaded, else nullptr (nothing has opened a device yet).
    static const MixerLibrary* loaded();

    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_SetPanning) SetPanning = nullptr;

    // The file name the library is loaded by.
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

private:
    MixerLibrary() = default;
};

}  // namespace platform
