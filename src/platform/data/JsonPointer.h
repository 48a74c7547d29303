#pragma once
// Building JSON pointers (RFC 6901) for error messages.
#include <cstddef>
#include <string>

#include "platform/core/JsonParser.h"

namespace platform::data::JsonPointer {

inline std::string Child(const std::string& base, const std::string& key) { return JsonParser::Child(base, key); }
inline std::string Child(const std::string& base, size_t index) { return JsonParser::Child(base, index); }

}  // namespace platform::data::JsonPointer
