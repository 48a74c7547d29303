#pragma once
// Ad-mediation stand-in. Time is the engine's real time, passed in by Tick. Initialisation and
// loads complete after configurable delays; the next N loads can be told to fail. A shown
// interstitial is "on screen" until CloseInterstitial (the overlay's close button) or, when an
// auto-close time is set (the headless game keeps it; the window clears it), until that many
// seconds have passed. A loaded banner refreshes every bannerRefreshSeconds; revenue is paid once
// per loaded banner ad that is shown.
#include <map>
#include <string>
#include <vector>

#include "platform/services/AdMediation.h"

namespace platform {

class LocalAdMediation : public AdMediation {
public:
    struct Timing {
        double initDelay = 0.1;
        double loadDelay = 0.5;
        double autoCloseAfter = 1.0;  // < 0: stays up until CloseInterstitial
        double bannerRefreshSeconds = 30.0;
        double revenuePerAd = 0.0015;
        std::string networkName = "LocalNetwork";
    };
    enum class InterstitialState { NotLoaded, Loading, Ready, Showing };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background = Color::Black();
        bool visible = false;
        bool loading = false;
        bool loaded = false;
        bool paid = false;  // revenue reported for the ad now loaded
    };

    LocalAdMediation() = default;
    using AdMediation::ShowInterstitial;

    void AddInitializedHandler(InitializedHandler handler) override;
    void SetSdkKey(const std::string& key) override;
    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    InterstitialEvents& interstitialEvents() override { return interstitial_; }
    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit, const std::string& placement) override;

    BannerEvents& bannerEvents() override { return banner_; }
    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

    // Runs every event that is due at real time `now` (seconds).
    void Tick(double now);

    // ---- test hooks and the overlay's buttons
    Timing& timing() { return timing_; }
    void SetLoadDelay(double seconds) { timing_.loadDelay = seconds; }
    void SetLoadFailures(int count) { loadFailures_ = count; }          // next interstitial loads
    void SetBannerLoadFailures(int count) { bannerFailures_ = count; }  // next banner loads
    void SetDisplayFailures(int count) { displayFailures_ = count; }    // next shows
    void CloseInterstitial();
    void ClickInterstitial();
    void ClickBanner(const std::string& unit);     // clicked, then expanded
    void CollapseBanner(const std::string& unit);  // collapsed
    InterstitialState interstitialState(const std::string& unit) const;
    const std::string& showingInterstitial() const { return showing_; }  // empty: none on screen
    const Banner* banner(const std::string& unit) const;
    const std::map<std::string, Banner>& banners() const { return banners_; }
    // How many interstitial loads were really started for a unit (ignored requests excluded).
    int loadsStarted(const std::string& unit) const;
    const std::string& userId() const { return userId_; }
    bool hasSdkKey() const { return !sdkKey_.empty(); }

private:
    struct Timed { double due; long long seq; std::function<void()> run; };
    void after(double seconds, std::function<void()> f);
    void finishInterstitialLoad(const std::string& unit);
    void startBannerLoad(const std::string& unit);
    void finishBannerLoad(const std::string& unit);
    void payBannerRevenue(const std::string& unit);
    AdInfo info(const std::string& unit, const std::string& placement = {}) const;

    Timing timing_;
    double now_ = 0;
    long long seq_ = 0;
    std::vector<Timed> timed_;
    std::vector<InitializedHandler> initHandlers_;
    std::string sdkKey_;  // never logged
    std::string userId_;
    bool initialized_ = false;
    bool initializing_ = false;
    InterstitialEvents interstitial_;
    BannerEvents banner_;
    std::map<std::string, InterstitialState> interstitials_;
    std::map<std::string, int> loadsStarted_;
    std::string showing_, showingPlacement_;
    long long showSerial_ = 0;
    std::map<std::string, Banner> banners_;
    int loadFailures_ = 0;
    int bannerFailures_ = 0;
    int displayFailures_ = 0;
};

}  // namespace platform
