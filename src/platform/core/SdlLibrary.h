#pragma once
// SDL, loaded when a window, a sound device or a WAV decode first needs it: a headless run uses
// none, so it never maps SDL nor the display and sound libraries SDL pulls in (a good share of a
// short run's start-up). Loaded once per process and kept.
#include <SDL2/SDL.h>

#include <string>

namespace platform {

#define RAGTAP_SDL_FUNCTIONS(X)                                                                              \
    X(GetError) X(SetHintWithPriority) X(InitSubSystem) X(QuitSubSystem) X(GetCurrentAudioDriver)           \
    X(RWFromConstMem) X(LoadWAV_RW) X(FreeWAV) X(GL_LoadLibrary) X(GL_SetAttribute) X(GL_CreateContext)     \
    X(GL_MakeCurrent) X(GL_SetSwapInterval) X(GL_DeleteContext) X(GL_GetDrawableSize) X(GL_SwapWindow)      \
    X(GetDisplayUsableBounds) X(GetWindowDisplayIndex) X(CreateWindow) X(DestroyWindow) X(GetWindowSize)    \
    X(PollEvent) X(PushEvent) X(GetPerformanceCounter) X(GetPerformanceFrequency) X(Delay)

class SdlLibrary {
public:
    // The library, loaded on first call; nullptr with `why` when it or one of its functions is missing.
    static const SdlLibrary* Load(std::string& why);
    // The library, loaded on first call; throws std::runtime_error saying why it cannot be.
    static const SdlLibrary& Get();

#define RAGTAP_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    RAGTAP_SDL_FUNCTIONS(RAGTAP_SDL_POINTER)
#undef RAGTAP_SDL_POINTER

    static constexpr const char* kSoname = "libSDL2-2.0.so.0";

private:
    SdlLibrary() = default;
};

}  // namespace platform
