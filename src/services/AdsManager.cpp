/*
 * Runs the interstitial ad cycle as a chain of callbacks. Start stores the unit id and initialises
 * the ad service; when that reports back, InitializeInterstitialAds subscribes to the interstitial
 * events and requests the first load. From then on the events drive the loading: a hidden ad or a
 * failed display requests the next one, and a failed load counts up retryAttempt, which a
 * successful load clears. ShowAd stands outside this chain and only shows what is already loaded.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Services.h"

namespace game {

using namespace platform;

Ref<AdsManager> AdsManager::instance;

RAGTAP_COMPONENT(AdsManager, r) { AdsManager::Reflect(r); }

void AdsManager::Reflect(Reflector<AdsManager>& r) {
    r.Field("buffer", &AdsManager::buffer);
    r.Method("ShowAd", &AdsManager::ShowAd);
    r.Method("InitializeInterstitialAds", &AdsManager::InitializeInterstitialAds);
    r.Method("LoadInterstitial", &AdsManager::LoadInterstitial);  // the retry's delayed call
}

namespace {
constexpr const char* kUserId = "USER_ID";
constexpr int kMaxRetryExponent = 6;  // the retry delay tops out at 64 s
}  // namespace

void AdsManager::Awake() {
    // The first copy survives scene changes; a later one removes its own object and leaves
    // instance untouched.
    if (instance && instance.get() != this) {
        Destroy(gameObject());  // with the copy's UserSegment
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
    const ServiceSettings& settings = ServiceHub::Of(gameObject()->engine()).settings();
    // Set before Initialize, since the chain it starts ends in LoadInterstitial, which reads this
    // id.
    adUnitId = settings.interstitialUnitId;

    AdMediation& ads = AdMediation::Get();
    // The service outlives this component: its handlers hold weak references only.
    Ref<AdsManager> self(this);
    // Added before Initialize so that the completion report cannot come before there is a handler
    // for it.
    ads.AddInitializedHandler([self](const SdkConfiguration&) {
        if (self) self->InitializeInterstitialAds();
    });
    ads.SetSdkKey(settings.sdkKey);
    ads.SetUserId(kUserId);
    ads.Initialize();
}

void AdsManager::ShowAd() {
    AdMediation& ads = AdMediation::Get();
    // When no ad is ready the call does nothing: it neither queues the request nor starts a load,
    // and the caller is not told.
    if (ads.IsInterstitialReady(adUnitId)) ads.ShowInterstitial(adUnitId);
}

void AdsManager::InitializeInterstitialAds() {
    InterstitialEvents& events = AdMediation::Get().interstitialEvents();
    Ref<AdsManager> self(this);
    events.loaded += [self](const std::string& unit, const AdInfo& info) {
        if (self) self->OnInterstitialLoadedEvent(unit, info);
    };
    events.loadFailed += [self](const std::string& unit, const AdError& error) {
        if (self) self->OnInterstitialLoadFailedEvent(unit, error);
    };
    events.displayed += [self](const std::string& unit, const AdInfo& info) {
        if (self) self->OnInterstitialDisplayedEvent(unit, info);
    };
    events.clicked += [self](const std::string& unit, const AdInfo& info) {
        if (self) self->OnInterstitialClickedEvent(unit, info);
    };
    events.hidden += [self](const std::string& unit, const AdInfo& info) {
        if (self) self->OnInterstitialHiddenEvent(unit, info);
    };
    events.displayFailed += [self](const std::string& unit, const AdError& error, const AdInfo& info) {
        if (self) self->OnInterstitialAdFailedToDisplayEvent(unit, error, info);
    };
    // Comes last, when the handlers are in place to receive the result.
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() { AdMediation::Get().LoadInterstitial(adUnitId); }

// The next failure then starts again from the shortest delay.
void AdsManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }

void AdsManager::OnInterstitialLoadFailedEvent(const std::string&, const AdError&) {
    ++retryAttempt;
    // Doubles with each failure in a row: the first gives 2^1 = 2 s, the third 8 s, the sixth and
    // later ones 64 s.
    float retryDelay = std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, retryAttempt)));
    Invoke("LoadInterstitial", retryDelay);
    LoadInterstitial();
}

void AdsManager::OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {}

void AdsManager::OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}

void AdsManager::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) { LoadInterstitial(); }

void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdError&, const AdInfo&) {
    LoadInterstitial();
}

void AdsManager::OnAdRevenuePaid(const AdInfo& adInfo) {
    Log::Info(Format("Ad Revenue Paid: {0}", adInfo.revenue));
    Log::Info(Format("eCPM: {0} USD", adInfo.revenue * 1000));
    Log::Info("Network Name: " + adInfo.networkName);
    Log::Info("Placement: " + adInfo.placement);
}

}  // namespace game
