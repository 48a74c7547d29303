#pragma once
// The ad-mediation service as the game sees it: set-up, interstitials, banners, debugger screens.
// Every event is delivered later, on the main thread, from the engine's frame loop.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/services/AdEvent.h"
#include "platform/services/AdInfo.h"

namespace platform {

struct InterstitialEvents {
    AdEvent<const std::string&, const AdInfo&> loaded;
    AdEvent<const std::string&, const AdError&> loadFailed;
    AdEvent<const std::string&, const AdInfo&> displayed;
    AdEvent<const std::string&, const AdInfo&> clicked;
    AdEvent<const std::string&, const AdInfo&> hidden;
    AdEvent<const std::string&, const AdError&, const AdInfo&> displayFailed;
    AdEvent<const std::string&, const AdInfo&> revenuePaid;
};

struct BannerEvents {
    AdEvent<const std::string&, const AdInfo&> loaded;
    AdEvent<const std::string&, const AdError&> loadFailed;
    AdEvent<const std::string&, const AdInfo&> clicked;
    AdEvent<const std::string&, const AdInfo&> revenuePaid;
    AdEvent<const std::string&, const AdInfo&> expanded;
    AdEvent<const std::string&, const AdInfo&> collapsed;
};

class AdMediation {
public:
    using InitializedHandler = std::function<void(const SdkConfiguration&)>;
    virtual ~AdMediation() = default;

    // ---- set-up
    virtual void AddInitializedHandler(InitializedHandler handler) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // ---- interstitials; a load for a unit whose load is under way is ignored
    virtual InterstitialEvents& interstitialEvents() = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;
    void ShowInterstitial(const std::string& unit) { ShowInterstitial(unit, {}); }

    // ---- banners; calls for an empty or unknown unit do nothing
    virtual BannerEvents& bannerEvents() = 0;
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // ---- developer screens
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;

    static AdMediation& Get();
};

}  // namespace platform
