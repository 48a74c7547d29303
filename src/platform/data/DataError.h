#pragma once
// A fault in a scene or template file: names the file and the JSON pointer of the faulty value.
#include <string>

#include "platform/core/Asset.h"

namespace platform::data {

class DataError : public AssetError {
public:
    DataError(const std::string& file, const std::string& pointer, const std::string& what)
        : AssetError(Compose(file, pointer, what)), file_(file), pointer_(pointer) {}
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }

    // The same fault, reported where the faulty file was used from.
    DataError UsedAt(const std::string& file, const std::string& pointer) const {
        return DataError(*this, std::string(what()) + " (used at " + Compose(file, pointer, "") + ")");
    }

private:
    DataError(const DataError& base, const std::string& message)
        : AssetError(message), file_(base.file_), pointer_(base.pointer_) {}
    static std::string Compose(const std::string& file, const std::string& pointer, const std::string& what) {
        std::string s = file;
        if (!pointer.empty()) s += ": " + pointer;
        if (!what.empty()) s += ": " + what;
        return s;
    }
    std::string file_;
    std::string pointer_;
};

}  // namespace platform::data
