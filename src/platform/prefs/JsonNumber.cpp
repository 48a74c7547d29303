#include "platform/prefs/JsonNumber.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace platform::json {

namespace {

// Puts ".0" before the exponent (or at the end) of integral-looking shortest text.
std::string withDecimalPoint(std::string s) {
    if (s.find('.') != std::string::npos) return s;
    size_t e = s.find_first_of("eE");
    if (e == std::string::npos) return s + ".0";
    return s.substr(0, e) + ".0" + s.substr(e);
}

template <class F> std::string shortest(F v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return withDecimalPoint(std::string(buf, r.ptr));
}

}  // namespace

std::string Double(double v) { return shortest(v); }
std::string Float(float v) { return shortest(v); }
std::string Int(int64_t v) { return std::to_string(v); }

std::string Text(const std::string& s) {
    // Replace keeps a malformed UTF-8 text from aborting a save or a report.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform::json
