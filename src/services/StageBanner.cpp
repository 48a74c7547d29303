#include "services/StageBanner.h"

#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(StageBanner, r) {
    r.Field("bannerAdUnitId", &StageBanner::bannerAdUnitId);
    r.Field("count", &StageBanner::count);
    r.Field("check", &StageBanner::check);
    r.Field("sbkcheck", &StageBanner::sbkcheck);
    r.Method("checkads", &StageBanner::checkads);
    r.Method("InitializeBannerAds", &StageBanner::InitializeBannerAds);
    r.Method("showads", &StageBanner::showads);
}

namespace {

// The ad service whose banner events carry our handlers. A service never drops a handler, so one
// that has none is a new service (a new engine), even at the same address.
const BannerEvents* registeredWith = nullptr;

AnalyticsManager* FindReporter(const char* forWhat) {
    GameObject* go = Find("AnalyticsManager");
    AnalyticsManager* reporter = go ? go->GetComponent<AnalyticsManager>() : nullptr;
    if (!reporter) Log::Warning(Format("StageBanner: no AnalyticsManager on a scene object \"AnalyticsManager\"; {0} not reported", forWhat));
    return reporter;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void StageBanner::Start() {
    check = PlayerPrefs::GetInt("banner", 0);
    Log::Info(Format("{0}rfesss", check));
}

void StageBanner::FixedUpdate() {
    if (PlayerPrefs::GetInt("isAdsOff", 0) != 1) return;
    // The banner outlives the stage that started it: a later stage, where checkads has not run,
    // still hides it by the configured unit.
    const std::string& unit =
        bannerAdUnitId.empty() ? ServiceHub::Of(gameObject()->engine()).settings().bannerUnitId : bannerAdUnitId;
    AdMediation::Get().HideBanner(unit);
}

// ---------------------------------------------------------------- operations

void StageBanner::checkads() {
    InitializeBannerAds();
    showads();
    check = 0;
}

void StageBanner::InitializeBannerAds() {
    bannerAdUnitId = ServiceHub::Of(gameObject()->engine()).settings().bannerUnitId;
    AdMediation& ads = AdMediation::Get();
    ads.CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(bannerAdUnitId, Color(0, 0, 0, 0));
    RegisterHandlersOnce(bannerAdUnitId);
    check = 1;
}

void StageBanner::showads() { ReportAndShow(bannerAdUnitId); }

// ---------------------------------------------------------------- the service's handlers

// Once per service: a set per call would report every later banner event once more per stage.
void StageBanner::RegisterHandlersOnce(const std::string& unit) {
    BannerEvents& events = AdMediation::Get().bannerEvents();
    if (registeredWith == &events && events.loaded.handlerCount() > 0) return;
    registeredWith = &events;
    events.loaded += [unit](const std::string&, const AdInfo& info) { OnBannerAdLoadedEvent(unit, info); };
    events.loadFailed += [unit](const std::string&, const AdError& error) { OnBannerAdLoadFailedEvent(unit, error); };
    events.clicked += [unit](const std::string&, const AdInfo& info) { OnBannerAdClickedEvent(unit, info); };
    events.revenuePaid += [unit](const std::string&, const AdInfo& info) { OnBannerAdRevenuePaidEvent(unit, info); };
    events.expanded += [unit](const std::string&, const AdInfo& info) { OnBannerAdExpandedEvent(unit, info); };
    events.collapsed += [unit](const std::string&, const AdInfo& info) { OnBannerAdCollapsedEvent(unit, info); };
}

void StageBanner::ReportAndShow(const std::string& unit) {
    if (AnalyticsManager* reporter = FindReporter("the banner view")) reporter->WatchBanner(0);
    AdMediation::Get().ShowBanner(unit);
}

// Every load, the first and each refresh, shows the banner again.
void StageBanner::OnBannerAdLoadedEvent(const std::string& unit, const AdInfo&) { ReportAndShow(unit); }

void StageBanner::OnBannerAdLoadFailedEvent(const std::string&, const AdError&) {}

void StageBanner::OnBannerAdClickedEvent(const std::string&, const AdInfo&) {}

void StageBanner::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    const float ecpm = static_cast<float>(adInfo.revenue * 1000.0);
    if (AnalyticsManager* reporter = FindReporter("the banner revenue")) reporter->RevenueBanner(ecpm);
    TrackAdRevenue(adInfo);
}

void StageBanner::OnBannerAdExpandedEvent(const std::string&, const AdInfo&) {}

void StageBanner::OnBannerAdCollapsedEvent(const std::string&, const AdInfo&) {}

void StageBanner::TrackAdRevenue(const AdInfo& adInfo) {
    Attribution& attribution = Attribution::Get();
    AdRevenueRecord record;
    record.source = attribution.mediationSource();
    record.revenue = adInfo.revenue;
    record.currency = "USD";
    record.network = adInfo.networkName;
    record.unit = adInfo.adUnitId;
    record.placement = adInfo.placement;
    attribution.TrackAdRevenue(record);
}

}  // namespace game
