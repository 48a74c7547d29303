#pragma once
#include <string>

#include "platform/services/AdRevenueRecord.h"

namespace platform {

// The attribution service: tracks ad revenue records.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    // The service's fixed identifier for revenue that comes from the ad-mediation service.
    virtual const std::string& mediationSource() const = 0;
    static Attribution& Get();
};

}  // namespace platform
