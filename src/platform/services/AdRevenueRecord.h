#pragma once
#include <string>

namespace platform {

// One ad revenue report for the attribution service.
struct AdRevenueRecord {
    std::string source;  // the attribution service's identifier of the ad-mediation source
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string unit;
    std::string placement;
};

}  // namespace platform
