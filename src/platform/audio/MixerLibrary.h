#pragma once
// SDL_mixer, loaded when the first sound device opens: headless runs play nothing, so they never
// map it nor the many codec libraries it pulls in (a good share of a short run's start-up).
// Loaded once per process and kept.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace platform {

#define RAGTAP_MIX_FUNCTIONS(X)                                                                          \
    X(OpenAudio) X(CloseAudio) X(QuerySpec) X(SetPostMix) X(AllocateChannels) X(LoadWAV_RW) X(FreeChunk) \
    X(PlayChannel) X(HaltChannel) X(Pause) X(Resume) X(Volume) X(SetPanning)

class MixerLibrary {
public:
    // The library, loaded on first call; nullptr with `why` when it or one of its functions is missing.
    static const MixerLibrary* Load(std::string& why);
    // The library when loaded, else nullptr (nothing has opened a device yet).
    static const MixerLibrary* loaded();

#define RAGTAP_MIX_POINTER(name) decltype(&::Mix_##name) name = nullptr;
    RAGTAP_MIX_FUNCTIONS(RAGTAP_MIX_POINTER)
#undef RAGTAP_MIX_POINTER

    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

private:
    MixerLibrary() = default;
};

}  // namespace platform
