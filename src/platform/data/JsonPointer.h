#pragma once
// Building JSON pointers (RFC 6901) for error messages.
#include <cstddef>
#include <string>

namespace platform::data::JsonPointer {

inline std::string Child(const std::string& base, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return base + "/" + escaped;
}

inline std::string Child(const std::string& base, size_t index) { return base + "/" + std::to_string(index); }

}  // namespace platform::data::JsonPointer
