/*
 * Opens SDL through LoadOnce and fills one function pointer per name in the header's list; Get
 * turns a failed Load into an exception.
 */
#include "platform/core/SdlLibrary.h"

#include <stdexcept>

#include "platform/core/SharedLibrary.h"

namespace platform {

const SdlLibrary* SdlLibrary::Load(std::string& why) {
    static SdlLibrary lib;
    return LoadOnce(kSoname, lib, [](const SharedLibrary& file, SdlLibrary& l, std::string& failure) {
        bool ok = true;
// The && stops at the first missing function, so failure names that one.
#define RAGTAP_SDL_BIND(name) ok = ok && file.Bind("SDL_" #name, l.name, failure);
        RAGTAP_SDL_FUNCTIONS(RAGTAP_SDL_BIND)
#undef RAGTAP_SDL_BIND
        return ok;
    }, why);
}

const SdlLibrary& SdlLibrary::Get() {
    std::string why;
    const SdlLibrary* lib = Load(why);
    if (!lib) throw std::runtime_error("cannot load SDL: " + why);
    return *lib;
}

}  // namespace platform
