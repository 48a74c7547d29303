#pragma once
// Analytics stand-in: each event becomes one line of <dataDir>/analytics.jsonl and one log line:
//   {"event": "Stage_Start", "params": [["Stage_Name", ""], ["Stage", 1], ["AvgFPS", 0.0]]}
//   {"user_property": "StageChange", "value": "On"}
#include "platform/services/Analytics.h"
#include "platform/services/JsonLineFile.h"

namespace platform {

class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::string path) : file_(std::move(path)) {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    static std::string EventLine(const std::string& name, const std::vector<AnalyticsParam>& params);
    static std::string UserPropertyLine(const std::string& name, const std::string& value);

private:
    void write(const std::string& line);
    JsonLineFile file_;
};

}  // namespace platform
