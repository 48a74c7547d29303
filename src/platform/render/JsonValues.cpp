/*
 * Turns JSON values into colours, vectors, numbers and strings, checking type and shape before
 * reading. A mismatch ends in an AssetError, so a caller that gets a value back can use it without
 * further checks. Callers pass the file and key only to build that message.
 */
#include "platform/render/JsonValues.h"

#include "platform/core/Asset.h"
#include "platform/core/JsonParser.h"

namespace platform::render {

namespace {
// Never returns, so code after a failed check can rely on the check. File "a.json" and key
// "offset" in JsonVector2 give: a.json: "offset" must be [x, y].
[[noreturn]] void bad(const std::string& file, const std::string& key, const std::string& what) {
    throw AssetError(file + ": \"" + key + "\" " + what);
}
float component(const nlohmann::json& v, const std::string& file, const std::string& key) {
    float f = 0;
    // The type is tested first so that a wrong type and a number that does not fit get different
    // messages.
    if (!v.is_number()) bad(file, key, "must hold numbers");
    if (!JsonParser::ToFloat(v, f)) bad(file, key, "holds a number out of range");
    return f;
}
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color JsonColor(const nlohmann::json& v, const std::string& file, const std::string& key) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The length of 7 or 9 also guarantees whole digit pairs, so s[i + 1] below stays inside
        // the string.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') bad(file, key, "must be \"#rrggbb\" or \"#rrggbbaa\"");
        // Alpha stays 1 when the string has only three pairs.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) bad(file, key, "has a bad hex digit");
            // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1.
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) bad(file, key, "must be [r, g, b], [r, g, b, a] or \"#rrggbb\"");
    // Array components are taken as written, neither divided by 255 nor clamped here.
    return {component(v[0], file, key), component(v[1], file, key), component(v[2], file, key),
            v.size() == 4 ? component(v[3], file, key) : 1.0f};
}

Vector2 JsonVector2(const nlohmann::json& v, const std::string& file, const std::string& key) {
    if (!v.is_array() || v.size() != 2) bad(file, key, "must be [x, y]");
    return {component(v[0], file, key), component(v[1], file, key)};
}

Vector3 JsonVector3(const nlohmann::json& v, const std::string& file, const std::string& key) {
    if (!v.is_array() || v.size() != 3) bad(file, key, "must be [x, y, z]");
    return {component(v[0], file, key), component(v[1], file, key), component(v[2], file, key)};
}

// Makes the same checks as component, but words the errors for a key that holds a single number.
float JsonFloat(const nlohmann::json& v, const std::string& file, const std::string& key) {
    float f = 0;
    if (!v.is_number()) bad(file, key, "must be a number");
    if (!JsonParser::ToFloat(v, f)) bad(file, key, "is a number out of range");
    return f;
}

std::string JsonString(const nlohmann::json& v, const std::string& file, const std::string& key) {
    if (!v.is_string()) bad(file, key, "must be a string");
    return v.get<std::string>();
}

nlohmann::json ParseJson(const std::string& text, const std::string& file) {
    return JsonParser::ParseAsset(text, file);
}

}  // namespace platform::render
