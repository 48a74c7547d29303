#pragma once
// A shared library opened at run time and kept for the process, for the ones only some runs use
// (a window, a sound device): runs that never need them never pay for mapping them.
#include <dlfcn.h>

#include <string>

namespace platform {

class SharedLibrary {
public:
    // Opens the library by its file name; false with `why` when it cannot be.
    bool Open(const char* soname, std::string& why) {
        soname_ = soname;
        handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* error = dlerror();
            why = error ? error : "cannot load " + soname_;
        }
        return handle_ != nullptr;
    }
    // Points `fn` at the named function; false with `why` when the library has none.
    template <class F> bool Bind(const char* name, F& fn, std::string& why) const {
        fn = reinterpret_cast<F>(dlsym(handle_, name));
        if (!fn) why = soname_ + " has no " + name;
        return fn != nullptr;
    }

private:
    void* handle_ = nullptr;
    std::string soname_;
};

// Opens `soname` the first time it is asked for and fills `lib` with `bindAll(file, lib, why)`;
// every later call gives the same answer: `lib`, or nullptr with the first failure's `why`.
template <class Lib, class BindAll>
const Lib* LoadOnce(const char* soname, Lib& lib, BindAll bindAll, std::string& why) {
    static std::string failure;
    static const Lib* loaded = [&]() -> const Lib* {
        static SharedLibrary file;
        if (!file.Open(soname, failure)) return nullptr;
        return bindAll(file, lib, failure) ? &lib : nullptr;
    }();
    if (!loaded) why = failure;
    return loaded;
}

}  // namespace platform
