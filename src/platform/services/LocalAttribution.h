#pragma once
// Attribution stand-in: one line per record in <dataDir>/attribution.jsonl, and a log line:
//   {"source": "...", "revenue": 0.5, "currency": "USD", "network": "...", "unit": "...", "placement": ""}
#include "platform/services/Attribution.h"
#include "platform/services/JsonLineFile.h"

namespace platform {

class LocalAttribution : public Attribution {
public:
    LocalAttribution(std::string path, std::string mediationSource)
        : file_(std::move(path)), source_(std::move(mediationSource)) {}
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    const std::string& mediationSource() const override { return source_; }
    static std::string RecordLine(const AdRevenueRecord& record);

private:
    JsonLineFile file_;
    std::string source_;
};

}  // namespace platform
