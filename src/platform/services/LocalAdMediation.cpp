/*
 * Simulates an ad service with a queue of timed callbacks: requests change state or queue work
 * through after(), and Tick runs what has come due. Events are raised only from these callbacks,
 * so a handler never runs inside the request that caused it, and nothing completes without further
 * Ticks. An interstitial goes from NotLoaded through Loading and Ready to Showing and back, with
 * at most one on screen across all units. A banner, once created, keeps reloading itself.
 */
#include "platform/services/LocalAdMediation.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"

namespace platform {

namespace {
const AdError kNotInitialised{-1, "the ad service is not initialised"};
const AdError kEmptyUnit{-5, "empty ad unit id"};
const AdError kNoFill{204, "no fill"};
const AdError kNotReady{-23, "no ad ready for this unit"};
const AdError kAlreadyShowing{-24, "another ad is on screen"};
const AdError kDisplayFailed{-4205, "the ad failed to display"};
}  // namespace

// The delay counts from now_, the time of the last Tick, and a negative one becomes zero. seq_
// keeps the order of scheduling for entries due at the same time.
void LocalAdMediation::after(double seconds, std::function<void()> f) {
    timed_.push_back({now_ + std::max(0.0, seconds), seq_++, std::move(f)});
}

void LocalAdMediation::Tick(double now) {
    now_ = now;
    const long long bornBefore = seq_;  // work scheduled while ticking waits for the next tick
    // Due entries are moved out of timed_ before the first one runs, because a callback may call
    // after(), and growing timed_ while it is being walked would break the loop.
    std::vector<Timed> due;
    std::erase_if(timed_, [&](Timed& t) {
        if (t.due > now_ || t.seq >= bornBefore) return false;
        due.push_back(std::move(t));
        return true;
    });
    // Earlier due times run first, then earlier scheduling. Entries due at 0.6 (seq 4), 0.5 (seq
    // 5) and 0.5 (seq 3) run in the order 3, 5, 4.
    std::stable_sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& t : due) t.run();
}

AdInfo LocalAdMediation::info(const std::string& unit, const std::string& placement) const {
    return AdInfo{unit, timing_.networkName, placement, timing_.revenuePerAd};
}

// ---- set-up

void LocalAdMediation::AddInitializedHandler(InitializedHandler handler) { initHandlers_.push_back(std::move(handler)); }

void LocalAdMediation::SetSdkKey(const std::string& key) {
    sdkKey_ = key;
    if (!ServiceSettings::IsSdkKeyShaped(key))
        Log::Warning("Ads: the SDK key has the wrong shape (" + std::to_string(key.size()) +
                     " characters; expected 86 letters, digits or hyphens)");
}

void LocalAdMediation::SetUserId(const std::string& userId) { userId_ = userId; }

void LocalAdMediation::Initialize() {
    // initializing_ stays true once set, so a second call cannot queue the handlers again.
    if (initializing_) return;
    if (sdkKey_.empty()) Log::Warning("Ads: initialising without an SDK key");
    initializing_ = true;
    Log::Info("Ads: initialising (user id \"" + userId_ + "\")");
    after(timing_.initDelay, [this] {
        initialized_ = true;
        Log::Info("Ads: initialised");
        SdkConfiguration config{true, userId_};
        // Walks a copy, so a handler that registers another handler does not invalidate the loop.
        // The new one is not called in this round.
        auto handlers = initHandlers_;
        for (auto& h : handlers) h(config);
    });
}

// ---- interstitials

void LocalAdMediation::LoadInterstitial(const std::string& unit) {
    if (unit.empty()) {
        after(0, [this, unit] { interstitial_.loadFailed.Invoke(unit, kEmptyUnit); });
        return;
    }
    // An unknown unit is entered here as NotLoaded. Anything else means a load is under way, or an
    // ad is waiting or on screen, and a unit holds one ad at a time.
    InterstitialState& state = interstitials_[unit];
    if (state != InterstitialState::NotLoaded) {
        Log::Info("Ads: interstitial " + unit + " is already loading or loaded; load request ignored");
        return;
    }
    // The state is still NotLoaded on this path, so the unit can be requested again after
    // initialisation.
    if (!initialized_) {
        after(0, [this, unit] { interstitial_.loadFailed.Invoke(unit, kNotInitialised); });
        return;
    }
    state = InterstitialState::Loading;
    ++loadsStarted_[unit];
    Log::Info("Ads: loading interstitial " + unit);
    after(timing_.loadDelay, [this, unit] { finishInterstitialLoad(unit); });
}

void LocalAdMediation::finishInterstitialLoad(const std::string& unit) {
    InterstitialState& state = interstitials_[unit];
    if (state != InterstitialState::Loading) return;
    // One counter serves all interstitial units and drops when a load finishes, not when it
    // starts. With a count of 2, the next two loads to finish fail, whichever units they belong
    // to, and the third succeeds.
    if (loadFailures_ > 0) {
        --loadFailures_;
        // The state is set before the event, so a handler may call LoadInterstitial for the same
        // unit at once.
        state = InterstitialState::NotLoaded;
        Log::Info("Ads: interstitial " + unit + " failed to load (" + kNoFill.message + ")");
        interstitial_.loadFailed.Invoke(unit, kNoFill);
        return;
    }
    state = InterstitialState::Ready;
    Log::Info("Ads: interstitial " + unit + " loaded");
    interstitial_.loaded.Invoke(unit, info(unit));
}

bool LocalAdMediation::IsInterstitialReady(const std::string& unit) const {
    return interstitialState(unit) == InterstitialState::Ready;
}

LocalAdMediation::InterstitialState LocalAdMediation::interstitialState(const std::string& unit) const {
    auto it = interstitials_.find(unit);
    return it == interstitials_.end() ? InterstitialState::NotLoaded : it->second;
}

int LocalAdMediation::loadsStarted(const std::string& unit) const {
    auto it = loadsStarted_.find(unit);
    return it == loadsStarted_.end() ? 0 : it->second;
}

void LocalAdMediation::ShowInterstitial(const std::string& unit, const std::string& placement) {
    // Captured now, so the queued events carry this call's placement even if another show follows
    // before they run.
    const AdInfo ad = info(unit, placement);
    auto failLater = [this, unit, ad](const AdError& e) {
        Log::Info("Ads: interstitial " + unit + " cannot be shown (" + e.message + ")");
        after(0, [this, unit, ad, e] { interstitial_.displayFailed.Invoke(unit, e, ad); });
    };
    // The first two refusals leave the unit's state alone, so a ready ad stays ready when another
    // one is on screen. The forced display failure below uses the ad up, and the unit has to be
    // loaded again.
    if (!showing_.empty()) return failLater(kAlreadyShowing);
    if (!IsInterstitialReady(unit)) return failLater(kNotReady);
    if (displayFailures_ > 0) {
        --displayFailures_;
        interstitials_[unit] = InterstitialState::NotLoaded;  // the ad is spent
        return failLater(kDisplayFailed);
    }
    interstitials_[unit] = InterstitialState::Showing;
    showing_ = unit;
    showingPlacement_ = placement;
    // Ties the auto-close timer to this showing. CloseInterstitial raises the serial too: the
    // first show gets 1, closing it by hand makes 2, and the next show gets 3, so the first timer,
    // still holding 1, cannot close the second ad.
    const long long serial = ++showSerial_;
    Log::Info("Ads: showing interstitial " + unit);
    after(0, [this, unit, ad] {
        interstitial_.displayed.Invoke(unit, ad);
        interstitial_.revenuePaid.Invoke(unit, ad);
    });
    // A value of 0 closes the ad in the Tick that reports it displayed: this timer is queued
    // second with the same due time, so it runs second, and hidden follows on the next Tick.
    if (timing_.autoCloseAfter >= 0)
        after(timing_.autoCloseAfter, [this, serial] {
            if (serial == showSerial_) CloseInterstitial();
        });
}

void LocalAdMediation::CloseInterstitial() {
    if (showing_.empty()) return;
    // A copy, because showing_ is cleared below while the unit is still needed for the state, the
    // log and the event.
    const std::string unit = showing_;
    const AdInfo ad = info(unit, showingPlacement_);
    showing_.clear();
    ++showSerial_;
    interstitials_[unit] = InterstitialState::NotLoaded;
    Log::Info("Ads: interstitial " + unit + " closed");
    after(0, [this, unit, ad] { interstitial_.hidden.Invoke(unit, ad); });
}

void LocalAdMediation::ClickInterstitial() {
    if (showing_.empty()) return;
    const std::string unit = showing_;
    const AdInfo ad = info(unit, showingPlacement_);
    after(0, [this, unit, ad] { interstitial_.clicked.Invoke(unit, ad); });
}

// ---- banners

void LocalAdMediation::CreateBanner(const std::string& unit, BannerPosition position) {
    if (unit.empty()) {
        Log::Warning("Ads: banner requested with an empty ad unit id; nothing created");
        return;
    }
    // A repeated call only moves the banner. Starting another load here could leave it with two
    // refresh loops.
    if (banners_.count(unit)) {
        banners_[unit].position = position;
        return;
    }
    banners_[unit].position = position;
    Log::Info("Ads: banner " + unit + " created");
    startBannerLoad(unit);
}

void LocalAdMediation::startBannerLoad(const std::string& unit) {
    Banner& b = banners_[unit];
    if (b.loading) return;
    b.loading = true;
    after(timing_.loadDelay, [this, unit] { finishBannerLoad(unit); });
}

void LocalAdMediation::finishBannerLoad(const std::string& unit) {
    Banner& b = banners_[unit];
    b.loading = false;
    // Queued whether this load succeeds or fails, so a failed banner is tried again. The wait
    // begins when the load ends: with the default 0.5 and 30 seconds, loads start at least 30.5
    // seconds apart.
    after(timing_.bannerRefreshSeconds, [this, unit] { startBannerLoad(unit); });
    if (!initialized_ || bannerFailures_ > 0) {
        // A load that ends before initialisation does not use up bannerFailures_, so the requested
        // failures are kept for later loads.
        const AdError e = initialized_ ? kNoFill : kNotInitialised;
        if (initialized_) --bannerFailures_;
        banner_.loadFailed.Invoke(unit, e);
        return;
    }
    b.loaded = true;
    // The new ad has not been paid for yet, even if the one it replaces was.
    b.paid = false;
    banner_.loaded.Invoke(unit, info(unit));
    // Read after the event, because a handler may have shown or hidden the banner.
    if (banners_[unit].visible) payBannerRevenue(unit);
}

// Reached both from a finished load and from ShowBanner. The paid flag, set before the event,
// limits it to one payment per loaded ad, however often the banner is hidden and shown.
void LocalAdMediation::payBannerRevenue(const std::string& unit) {
    Banner& b = banners_[unit];
    if (!b.loaded || b.paid) return;
    b.paid = true;
    banner_.revenuePaid.Invoke(unit, info(unit));
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& unit, Color color) {
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.background = color;
}

void LocalAdMediation::ShowBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end() || it->second.visible) return;
    it->second.visible = true;
    Log::Info("Ads: banner " + unit + " shown");
    // The banner may be hidden again before this runs, so visibility is checked once more. If no
    // ad is loaded yet, nothing is paid here and finishBannerLoad pays later.
    after(0, [this, unit] {
        if (banners_[unit].visible) payBannerRevenue(unit);
    });
}

void LocalAdMediation::HideBanner(const std::string& unit) {
    // Called on every physics step while ads are off: silent unless something changes.
    auto it = banners_.find(unit);
    if (it == banners_.end() || !it->second.visible) return;
    it->second.visible = false;
    Log::Info("Ads: banner " + unit + " hidden");
}

void LocalAdMediation::ClickBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end() || !it->second.visible) return;
    after(0, [this, unit] {
        banner_.clicked.Invoke(unit, info(unit));
        banner_.expanded.Invoke(unit, info(unit));
    });
}

// Unlike a click, this needs the banner only to exist, not to be visible.
void LocalAdMediation::CollapseBanner(const std::string& unit) {
    if (!banners_.count(unit)) return;
    after(0, [this, unit] { banner_.collapsed.Invoke(unit, info(unit)); });
}

// Gives nullptr for a unit that was never created. The pointer stays valid while this object
// lives, since banners are not erased and map entries do not move.
const LocalAdMediation::Banner* LocalAdMediation::banner(const std::string& unit) const {
    auto it = banners_.find(unit);
    return it == banners_.end() ? nullptr : &it->second;
}

// ---- developer screens (an overlay in the window; a log line headless)

void LocalAdMediation::ShowMediationDebugger() { Log::Info("Ads: mediation debugger opened"); }
void LocalAdMediation::ShowCreativeDebugger() { Log::Info("Ads: creative debugger opened"); }

}  // namespace platform
