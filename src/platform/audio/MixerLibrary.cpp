/*
 * Binds the SDL_mixer functions at run time into one static table. Load must succeed before
 * loaded() returns anything but null.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {
const MixerLibrary* gLoaded = nullptr;
}  // namespace

const MixerLibrary* MixerLibrary::loaded() { return gLoaded; }

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    static MixerLibrary lib;
    gLoaded = LoadOnce(kSoname, lib, [](const SharedLibrary& file, MixerLibrary& l, std::string& failure) {
        bool ok = true;
// After one failed bind the && skips the rest, and the table is reported as unusable.
#define RAGTAP_MIX_BIND(name) ok = ok && file.Bind("Mix_" #name, l.name, failure);
        RAGTAP_MIX_FUNCTIONS(RAGTAP_MIX_BIND)
#undef RAGTAP_MIX_BIND
        return ok;
    }, why);
    return gLoaded;
}

}  // namespace platform
