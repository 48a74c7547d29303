#pragma once
// Building JSON pointers (RFC 6901) for error messages.
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/JsonParser.h"

namespace platform::data::JsonPointer {

inline std::string Child(const std::string& base, const std::string& key) { return JsonParser::Child(base, key); }
inline std::string Child(const std::string& base, size_t index) { return JsonParser::Child(base, index); }

namespace detail {
inline bool find(const nlohmann::json& at, const nlohmann::json* value, std::string& path) {
    if (&at == value) return true;
    if (at.is_object()) {
        for (auto it = at.begin(); it != at.end(); ++it) {
            std::string inner = Child(path, it.key());
            if (find(*it, value, inner)) {
                path = std::move(inner);
                return true;
            }
        }
    } else if (at.is_array()) {
        for (size_t i = 0; i < at.size(); ++i) {
            std::string inner = Child(path, i);
            if (find(at[i], value, inner)) {
                path = std::move(inner);
                return true;
            }
        }
    }
    return false;
}
}  // namespace detail

// The pointer of `value` inside `root`, found by its address: a build keeps no pointer for the
// values it reads and makes one only for a fault. "" when `value` is the root or not inside it.
inline std::string Of(const nlohmann::json& root, const nlohmann::json& value) {
    std::string path;
    return detail::find(root, &value, path) ? path : std::string();
}

}  // namespace platform::data::JsonPointer
