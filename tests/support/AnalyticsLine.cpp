/*
 * Turns JSON lines into records. Blank lines are skipped, and the first line that fits neither
 * accepted form throws, which abandons the whole read.
 */
#include "support/AnalyticsLine.h"

#include <fstream>
#include <stdexcept>

namespace support {

std::vector<std::string> AnalyticsLine::paramNames() const {
    std::vector<std::string> out;
    for (auto& [name, v] : params) out.push_back(name);
    return out;
}

nlohmann::json AnalyticsLine::param(const std::string& name) const {
    // Parameters are searched in order, so a repeated name yields its first value.
    for (auto& [n, v] : params)
        if (n == name) return v;
    return nullptr;
}

AnalyticsLine AnalyticsLine::Parse(const std::string& line) {
    AnalyticsLine out;
    out.text = line;
    // The false argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object and so reaches the throw at the end.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("event") && j.contains("params") && j["params"].is_array()) {
        out.event = j["event"].get<std::string>();
        for (auto& p : j["params"]) {
            // A parameter is a two-element array such as ["level", 3], which keeps the written
            // order.
            if (!p.is_array() || p.size() != 2 || !p[0].is_string())
                throw std::runtime_error("analytics line with a bad parameter: " + line);
            out.params.emplace_back(p[0].get<std::string>(), p[1]);
        }
        return out;
    }
    if (j.is_object() && j.contains("user_property") && j.contains("value")) {
        out.userProperty = j["user_property"].get<std::string>();
        out.value = j["value"].get<std::string>();
        return out;
    }
    throw std::runtime_error("not an analytics line: " + line);
}

std::vector<AnalyticsLine> AnalyticsLine::ReadFile(const std::string& path) {
    std::vector<AnalyticsLine> out;
    std::ifstream in(path);
    // With a missing file the first getline fails, leaving the result empty.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(Parse(line));
    return out;
}

}  // namespace support
