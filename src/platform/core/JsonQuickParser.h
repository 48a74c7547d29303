#pragma once
// A fast reader for well-formed JSON: the game's files are read on every start and most of a
// start went into the general parser. It builds the very document the general parser would, and
// gives up (false) on anything it does not vouch for: any fault, a byte-order mark, nesting deeper
// than the limit, a number beyond its kind. The caller then parses again with the general parser,
// which reports the fault with its place.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonQuickParser {
public:
    // True with the document in `out`; false leaves `out` in no useful state.
    static bool TryParse(const std::string& text, nlohmann::json& out, int maxDepth);
};

}  // namespace platform
