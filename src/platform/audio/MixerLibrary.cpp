#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {

struct Loaded {
    MixerLibrary* library = nullptr;
    std::string failure;  // why the one attempt failed
    bool tried = false;
};
Loaded& state() {
    static Loaded s;
    return s;
}

template <class F> bool bind(void* handle, const char* name, F& out, std::string& why) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out) why = std::string(MixerLibrary::kSoname) + " has no " + name;
    return out != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::loaded() { return state().library; }

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    Loaded& s = state();
    if (s.tried) {
        if (!s.library) why = s.failure;
        return s.library;
    }
    s.tried = true;
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        s.failure = error ? error : std::string("cannot load ") + kSoname;
        why = s.failure;
        return nullptr;
    }
    static MixerLibrary lib;
    bool ok = bind(handle, "Mix_OpenAudio", lib.OpenAudio, s.failure) &&
              bind(handle, "Mix_CloseAudio", lib.CloseAudio, s.failure) &&
              bind(handle, "Mix_QuerySpec", lib.QuerySpec, s.failure) &&
              bind(handle, "Mix_SetPostMix", lib.SetPostMix, s.failure) &&
              bind(handle, "Mix_AllocateChannels", lib.AllocateChannels, s.failure) &&
              bind(handle, "Mix_LoadWAV_RW", lib.LoadWAV_RW, s.failure) &&
              bind(handle, "Mix_FreeChunk", lib.FreeChunk, s.failure) &&
              bind(handle, "Mix_PlayChannel", lib.PlayChannel, s.failure) &&
              bind(handle, "Mix_HaltChannel", lib.HaltChannel, s.failure) &&
              bind(handle, "Mix_Pause", lib.Pause, s.failure) &&
              bind(handle, "Mix_Resume", lib.Resume, s.failure) &&
              bind(handle, "Mix_Volume", lib.Volume, s.failure) &&
              bind(handle, "Mix_SetPanning", lib.SetPanning, s.failure);
    if (!ok) {
        dlclose(handle);
        why = s.failure;
        return nullptr;
    }
    s.library = &lib;
    return s.library;
}

}  // namespace platform
