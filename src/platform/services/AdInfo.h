#pragma once
#include <string>

namespace platform {

// What the ad-mediation service reports about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // in USD
};

struct AdError {
    int code = 0;
    std::string message;
};

// Handed to initialisation handlers.
struct SdkConfiguration {
    bool initialized = true;
    std::string userId;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

}  // namespace platform
