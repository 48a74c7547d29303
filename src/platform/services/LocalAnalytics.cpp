/*
 * Turns each event or user property into one line of JSON and sends the same text to the log and
 * then to the file. The line builders are static, so the text can be had without an instance or a
 * file.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/core/Log.h"
#include "platform/prefs/JsonNumber.h"

namespace platform {

namespace {
std::string valueText(const AnalyticsParam::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return json::Text(*s);
    if (auto* i = std::get_if<int64_t>(&v)) return json::Int(*i);
    // Text and integer are ruled out above, so double is the alternative left.
    return json::Double(std::get<double>(v));
}
}  // namespace

// Parameters become an array of [name, value] pairs and not an object, which keeps the caller's
// order and any repeated names. An empty list gives "params": [].
std::string LocalAnalytics::EventLine(const std::string& name, const std::vector<AnalyticsParam>& params) {
    std::string line = "{\"event\": " + json::Text(name) + ", \"params\": [";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) line += ", ";
        line += "[" + json::Text(params[i].name) + ", " + valueText(params[i].value) + "]";
    }
    return line + "]}";
}

std::string LocalAnalytics::UserPropertyLine(const std::string& name, const std::string& value) {
    return "{\"user_property\": " + json::Text(name) + ", \"value\": " + json::Text(value) + "}";
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    write(EventLine(name, params));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    write(UserPropertyLine(name, value));
}

void LocalAnalytics::write(const std::string& line) {
    Log::Info("Analytics " + line);
    file_.Append(line);
}

}  // namespace platform
