#pragma once
#include <string>
#include <variant>

namespace platform {

// One stored preference; the alternative held is the key's kind (int, float or string).
using PrefsValue = std::variant<int, float, std::string>;

}  // namespace platform
