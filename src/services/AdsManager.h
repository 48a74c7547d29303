#pragma once
// Starts the ad service at boot and keeps one interstitial loaded, retrying failed loads with a
// growing delay; the Continue button asks it to show the loaded one.
#include <string>

#include "platform/core/Core.h"

namespace platform {
struct AdInfo;
struct AdError;
}  // namespace platform

namespace game {

class AdsManager : public platform::Component {
public:
    static void Reflect(platform::Reflector<AdsManager>& r);

private:
    std::string adUnitId;
    int retryAttempt = 0;

public:
    int buffer = 0;
    static platform::Ref<AdsManager> instance;

    void Awake() override;
    void Start() override;

    void ShowAd();
    void InitializeInterstitialAds();

private:
    void LoadInterstitial();
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const platform::AdError& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const platform::AdError& errorInfo,
                                              const platform::AdInfo& adInfo);
    void OnAdRevenuePaid(const platform::AdInfo& adInfo);
};

}  // namespace game
