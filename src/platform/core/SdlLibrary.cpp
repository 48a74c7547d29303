#include "platform/core/SdlLibrary.h"

#include <stdexcept>

#include "platform/core/SharedLibrary.h"

namespace platform {

const SdlLibrary* SdlLibrary::Load(std::string& why) {
    static std::string failure;
    static const SdlLibrary* loaded = [] () -> const SdlLibrary* {
        static SharedLibrary file;
        static SdlLibrary lib;
        if (!file.Open(kSoname, failure)) return nullptr;
        bool ok = true;
#define RAGTAP_SDL_BIND(name) ok = ok && file.Bind("SDL_" #name, lib.name, failure);
        RAGTAP_SDL_FUNCTIONS(RAGTAP_SDL_BIND)
#undef RAGTAP_SDL_BIND
        return ok ? &lib : nullptr;
    }();
    if (!loaded) why = failure;
    return loaded;
}

const SdlLibrary& SdlLibrary::Get() {
    std::string why;
    const SdlLibrary* lib = Load(why);
    if (!lib) throw std::runtime_error("cannot load SDL: " + why);
    return *lib;
}

}  // namespace platform
