#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace support {

// One parsed line of analytics.jsonl: an event with its parameters in order, or a user property.
// A parameter value keeps its kind: is_number_integer() for 64-bit integers, is_number_float()
// for doubles, is_string() for texts.
struct AnalyticsLine {
    std::string event;  // empty for a user property line
    std::vector<std::pair<std::string, nlohmann::json>> params;
    std::string userProperty, value;  // for {"user_property": ..., "value": ...}
    std::string text;                 // the line as written

    bool isUserProperty() const { return event.empty(); }
    std::vector<std::string> paramNames() const;
    // The parameter's value, or a null json when absent.
    nlohmann::json param(const std::string& name) const;

    // Throws std::runtime_error for a line in neither form.
    static AnalyticsLine Parse(const std::string& line);
    static std::vector<AnalyticsLine> ReadFile(const std::string& path);  // none when missing
};

}  // namespace support
