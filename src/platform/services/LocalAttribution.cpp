/*
 * Turns each ad revenue record into one line of JSON and sends that same text to the log and then
 * to the file.
 */
#include "platform/services/LocalAttribution.h"

#include "platform/core/Log.h"
#include "platform/prefs/JsonNumber.h"

namespace platform {

// All six fields are written in a fixed order, even empty ones, so every line has the same keys.
std::string LocalAttribution::RecordLine(const AdRevenueRecord& r) {
    return "{\"source\": " + json::Text(r.source) + ", \"revenue\": " + json::Double(r.revenue) +
           ", \"currency\": " + json::Text(r.currency) + ", \"network\": " + json::Text(r.network) +
           ", \"unit\": " + json::Text(r.unit) + ", \"placement\": " + json::Text(r.placement) + "}";
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    const std::string line = RecordLine(record);
    Log::Info("Attribution " + line);
    file_.Append(line);
}

}  // namespace platform
