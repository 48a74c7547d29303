#include "platform/audio/MixerLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {
const MixerLibrary* gLoaded = nullptr;
}  // namespace

const MixerLibrary* MixerLibrary::loaded() { return gLoaded; }

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    static std::string failure;
    static const MixerLibrary* once = [] () -> const MixerLibrary* {
        static SharedLibrary file;
        static MixerLibrary lib;
        if (!file.Open(kSoname, failure)) return nullptr;
        bool ok = true;
#define RAGTAP_MIX_BIND(name) ok = ok && file.Bind("Mix_" #name, lib.name, failure);
        RAGTAP_MIX_FUNCTIONS(RAGTAP_MIX_BIND)
#undef RAGTAP_MIX_BIND
        return ok ? &lib : nullptr;
    }();
    gLoaded = once;
    if (!once) why = failure;
    return once;
}

}  // namespace platform
