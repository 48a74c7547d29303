#pragma once
#include <string>
#include <vector>

#include "platform/services/AnalyticsParam.h"

namespace platform {

// The analytics service: events with ordered named parameters, and user properties. No results.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // The current engine's service.
    static Analytics& Get();
};

}  // namespace platform
