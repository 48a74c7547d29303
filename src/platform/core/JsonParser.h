#pragma once
// Parsing the JSON files the game reads (assets, preferences, settings) with faults that name the
// place: the line and column, and the JSON pointer of the value being read. Nesting is capped, so
// no later walk of a parsed value can run out of stack, and a number no double can hold is a fault.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class JsonParser {
public:
    static constexpr int kMaxDepth = 256;

    struct Fault {
        size_t line = 0;
        size_t column = 0;
        std::string pointer;  // JSON pointer of the value being read ("" at the top)
        std::string what;     // short; never the whole offending text
        // "line 3, column 7 (at /objects/0): number overflow parsing '1e309'"
        std::string Text() const;
    };

    // False with `fault` when `text` is not JSON, nests deeper than kMaxDepth or holds a number
    // out of a double's range.
    static bool Parse(const std::string& text, nlohmann::json& out, Fault& fault);
    // The same, but a number too large for any store (beyond a double, or an integer beyond 64
    // bits) is no fault: its JSON pointer goes in `tooLarge`, and one beyond a double reads as null.
    static bool Parse(const std::string& text, nlohmann::json& out, Fault& fault, std::vector<std::string>& tooLarge);
    // Parses or throws AssetError "<file>: not valid JSON at <fault>".
    static nlohmann::json ParseAsset(const std::string& text, const std::string& file);

    // The number as a float; false when it is no number or lies beyond a float's range.
    static bool ToFloat(const nlohmann::json& j, float& out);
    // The integer as an int; false when it is no integer or lies outside an int's range.
    static bool ToInt(const nlohmann::json& j, int& out);

    // A value for a message: scalars as written (texts cut), containers by their size.
    static std::string Preview(const nlohmann::json& j);
    // A JSON library fault for a message, without its "[json.exception...]" prefix and cut short.
    static std::string ShortWhat(const std::exception& e);
    // base + "/" + key, with "~" and "/" escaped.
    static std::string Child(const std::string& base, const std::string& key);
    static std::string Child(const std::string& base, size_t index);
};

}  // namespace platform
