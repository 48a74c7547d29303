#pragma once
// The banner: once started (checkads, bound by the scene), shows a banner at the bottom centre at
// every load the ad service reports, and reports each banner revenue to analytics and attribution.
// While ads are off ("isAdsOff" 1) it hides the banner on every physics step.
#include <string>

#include "platform/core/Core.h"

namespace platform {
struct AdInfo;
struct AdError;
}  // namespace platform

namespace game {

class StageBanner : public platform::Component {
public:
    std::string bannerAdUnitId;
    int count = 0;
    int check = 0;
    int sbkcheck = 0;

    void Start() override;
    void FixedUpdate() override;

    void checkads();
    void InitializeBannerAds();
    void showads();

private:
    // The service's handlers hold the unit id, never the component: they outlive its scene.
    static void RegisterHandlersOnce(const std::string& unit);
    static void ReportAndShow(const std::string& unit);
    static void OnBannerAdLoadedEvent(const std::string& unit, const platform::AdInfo& adInfo);
    static void OnBannerAdLoadFailedEvent(const std::string& unit, const platform::AdError& errorInfo);
    static void OnBannerAdClickedEvent(const std::string& unit, const platform::AdInfo& adInfo);
    static void OnBannerAdRevenuePaidEvent(const std::string& unit, const platform::AdInfo& adInfo);
    static void OnBannerAdExpandedEvent(const std::string& unit, const platform::AdInfo& adInfo);
    static void OnBannerAdCollapsedEvent(const std::string& unit, const platform::AdInfo& adInfo);
    static void TrackAdRevenue(const platform::AdInfo& adInfo);
};

}  // namespace game
