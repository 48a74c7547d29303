/*
 * Drives the local ad mediation and the local store review through simulated time and checks which
 * events come out, in which order. The AdMediationTest fixture hooks an EventTape to the ad
 * events, initialises the service and steps the harness until it is ready. Its tests then start
 * loads and shows, step the clock so that results can arrive, and mostly compare what the tape has
 * recorded since it was last emptied. Delays and failures are set on the service beforehand, which
 * makes each outcome predictable.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "support/GameHarness.h"

using namespace platform;

namespace {

// Every interstitial and banner event, in arrival order, as "event unit".
struct EventTape {
    std::vector<std::string> seen;
    void Listen(AdMediation& ads) {
        auto& i = ads.interstitialEvents();
        // Builds a handler for the events that carry a unit and an AdInfo. The name is captured by
        // value because the handler runs long after this call; the tape is captured by pointer and
        // must not move while events can still arrive. Events with an AdError have another
        // signature and get their own lambdas.
        auto note = [this](std::string what) {
            return [this, what](const std::string& unit, const AdInfo&) { seen.push_back(what + " " + unit); };
        };
        i.loaded += note("loaded");
        i.loadFailed += [this](const std::string& unit, const AdError&) { seen.push_back("loadFailed " + unit); };
        i.displayed += note("displayed");
        i.clicked += note("clicked");
        i.hidden += note("hidden");
        i.displayFailed += [this](const std::string& unit, const AdError&, const AdInfo&) {
            seen.push_back("displayFailed " + unit);
        };
        auto& b = ads.bannerEvents();
        b.loaded += note("bannerLoaded");
        b.loadFailed += [this](const std::string& unit, const AdError&) { seen.push_back("bannerLoadFailed " + unit); };
        b.clicked += note("bannerClicked");
        b.revenuePaid += note("bannerRevenue");
        b.expanded += note("bannerExpanded");
        b.collapsed += note("bannerCollapsed");
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(seen.begin(), seen.end(), entry)); }
    // Empties the tape as it returns it, so each comparison covers just the events since the
    // previous Take().
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

class AdMediationTest : public ::testing::Test {
protected:
    // The tape and the initialised handler are attached before Initialize(), so no event can be
    // missed. Initialising takes time, and the 0.2 seconds stepped here cover it; the tests start
    // with a service that is ready and a count of exactly 1.
    void SetUp() override {
        tape.Listen(ads());
        ads().AddInitializedHandler([this](const SdkConfiguration&) { ++initialised; });
        ads().SetSdkKey(h.game().services().settings().sdkKey);
        ads().SetUserId("USER_ID");
        ads().Initialize();
        h.StepSeconds(0.2);
        ASSERT_EQ(initialised, 1);
    }
    LocalAdMediation& ads() { return h.ads(); }

    // The harness owns the ad service that ads() returns, so it has to live as long as the fixture
    // uses it.
    support::GameHarness h;
    EventTape tape;
    int initialised = 0;
    const std::string unit = "0123456789abcdef";
};

}  // namespace

TEST_F(AdMediationTest, InitialisesAfterItsDelayWithoutEverLoggingTheKey) {
    EXPECT_EQ(ads().userId(), "USER_ID");
    EXPECT_TRUE(ads().IsInitialized());
    const std::string key = h.game().services().settings().sdkKey;
    // The key was really handed over in SetUp, so it could show up. Both the captured lines and
    // the log file on disk are searched.
    for (auto& l : h.log().lines()) EXPECT_EQ(l.text.find(key), std::string::npos) << l.text;
    EXPECT_EQ(h.LogFileText().find(key), std::string::npos);
}

TEST_F(AdMediationTest, InterstitialLoadsAfterTheDelayAndIgnoresALoadAlreadyUnderWay) {
    ads().SetLoadDelay(1.0);
    ads().LoadInterstitial(unit);
    ads().LoadInterstitial(unit);
    h.StepSeconds(0.9);
    EXPECT_FALSE(ads().IsInterstitialReady(unit));
    // A third request at 0.9 seconds must not restart the delay either. The ad is ready at 1.1
    // seconds; a restarted load would be due only at 1.9.
    ads().LoadInterstitial(unit);
    h.StepSeconds(0.2);
    EXPECT_TRUE(ads().IsInterstitialReady(unit));
    EXPECT_EQ(tape.Take(), std::vector<std::string>{"loaded " + unit});
    EXPECT_EQ(ads().loadsStarted(unit), 1);
}

TEST_F(AdMediationTest, ConfiguredFailuresReportLoadFailedAndRetriesCannotMultiply) {
    // A game that reloads at once on every failure and again later, as the interstitial retry does.
    ads().interstitialEvents().loadFailed += [this](const std::string& u, const AdError& e) {
        EXPECT_EQ(e.code, 204);
        // The first call starts a new load and the second finds it under way and is ignored. If
        // both counted, each failure would double the loads in progress.
        ads().LoadInterstitial(u);
        ads().LoadInterstitial(u);
    };
    ads().SetLoadDelay(0.5);
    ads().SetLoadFailures(3);
    ads().LoadInterstitial(unit);
    // Four loads of 0.5 seconds run one after another, three failing and one succeeding, so about
    // 2 of the 3 seconds are used and the rest would expose extra loads.
    h.StepSeconds(3);
    EXPECT_EQ(tape.Take(), (std::vector<std::string>{"loadFailed " + unit, "loadFailed " + unit,
                                                     "loadFailed " + unit, "loaded " + unit}));
    EXPECT_EQ(ads().loadsStarted(unit), 4);
}

TEST_F(AdMediationTest, ShowRunsDisplayedThenHiddenAndSpendsTheAd) {
    ads().ShowInterstitial(unit);  // nothing loaded yet
    h.Step();
    EXPECT_EQ(tape.Take(), std::vector<std::string>{"displayFailed " + unit});

    double revenue = 0;
    ads().interstitialEvents().revenuePaid += [&](const std::string&, const AdInfo& info) { revenue = info.revenue; };
    // With this set the ad closes by itself one second after it is shown, so the hidden event
    // needs no press on a close button.
    ads().timing().autoCloseAfter = 1.0;
    ads().LoadInterstitial(unit);
    h.StepSeconds(1);
    // Drops the loaded event, which isn't part of the sequence compared below.
    tape.Take();
    ads().ShowInterstitial(unit);
    // Checked before any step: showing uses up the ad at once, while the displayed event is looked
    // for only after time has moved on.
    EXPECT_FALSE(ads().IsInterstitialReady(unit));
    h.Step();
    ads().ClickInterstitial();
    h.StepSeconds(1.1);
    EXPECT_EQ(tape.Take(), (std::vector<std::string>{"displayed " + unit, "clicked " + unit, "hidden " + unit}));
    EXPECT_GT(revenue, 0);
    EXPECT_EQ(ads().interstitialState(unit), LocalAdMediation::InterstitialState::NotLoaded);

    // A show that fails spends the loaded ad as well, so the game has to load again before its
    // next attempt.
    ads().SetDisplayFailures(1);
    ads().LoadInterstitial(unit);
    h.StepSeconds(1);
    ads().ShowInterstitial(unit);
    h.Step();
    EXPECT_EQ(tape.Take(), (std::vector<std::string>{"loaded " + unit, "displayFailed " + unit}));
    EXPECT_FALSE(ads().IsInterstitialReady(unit));
}

TEST_F(AdMediationTest, BannerLoadsShowsPaysOnceAndToleratesEmptyUnits) {
    const std::string banner = "00000000000000bb";
    // These three calls must leave nothing on the tape: the first Take() below expects a single
    // entry, the one for the real banner.
    ads().HideBanner("");
    ads().ShowBanner("");
    ads().CreateBanner("", BannerPosition::BottomCenter);
    ads().SetBannerLoadFailures(1);
    ads().timing().bannerRefreshSeconds = 5;
    ads().CreateBanner(banner, BannerPosition::BottomCenter);
    ads().SetBannerBackgroundColor(banner, Color::Clear());
    ASSERT_NE(ads().banner(banner), nullptr);
    EXPECT_EQ(ads().banner(banner)->background, Color::Clear());
    EXPECT_EQ(ads().banner(banner)->position, BannerPosition::BottomCenter);

    h.StepSeconds(1);
    EXPECT_EQ(tape.Take(), std::vector<std::string>{"bannerLoadFailed " + banner});
    // Nobody calls CreateBanner again. The refresh interval of 5 seconds brings the next attempt
    // after the failed one, and this time it loads.
    h.StepSeconds(5);
    EXPECT_EQ(tape.Take(), std::vector<std::string>{"bannerLoaded " + banner});

    ads().ShowBanner(banner);
    // The second show of the same loaded banner must not pay again; the tape below holds one
    // revenue entry.
    ads().ShowBanner(banner);
    h.Step();
    EXPECT_TRUE(ads().banner(banner)->visible);
    ads().ClickBanner(banner);
    // The click and the collapse together account for three events: clicked, expanded and
    // collapsed.
    ads().CollapseBanner(banner);
    h.Step();
    EXPECT_EQ(tape.Take(), (std::vector<std::string>{"bannerRevenue " + banner, "bannerClicked " + banner,
                                                     "bannerExpanded " + banner, "bannerCollapsed " + banner}));
    ads().HideBanner(banner);
    EXPECT_FALSE(ads().banner(banner)->visible);

    // The refresh reloads; a hidden banner earns nothing until shown again.
    h.StepSeconds(6);
    EXPECT_EQ(tape.Take(), std::vector<std::string>{"bannerLoaded " + banner});
    ads().ShowBanner(banner);
    h.Step();
    // Revenue belongs to a loaded ad that is seen: the reloaded banner pays once more, and only
    // now that it is visible.
    EXPECT_EQ(tape.Take(), std::vector<std::string>{"bannerRevenue " + banner});
}

TEST_F(AdMediationTest, EveryRegisteredHandlerHearsEachEvent) {
    int a = 0, b = 0;
    ads().interstitialEvents().loaded += [&](const std::string&, const AdInfo&) { ++a; };
    ads().interstitialEvents().loaded += [&](const std::string&, const AdInfo&) { ++b; };
    ads().LoadInterstitial(unit);
    h.StepSeconds(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    ads().ShowMediationDebugger();
    ads().ShowCreativeDebugger();
    EXPECT_TRUE(h.log().Contains("mediation debugger"));
    EXPECT_TRUE(h.log().Contains("creative debugger"));
}

TEST(StoreReview, RequestThenLaunchCompleteAsynchronouslyAndRequestsCanFail) {
    support::GameHarness h;
    auto request = StoreReview::Get().RequestReviewFlow();
    EXPECT_FALSE(request->isDone());
    h.Step();
    // An assertion that stops the test, because info() of this request is handed to the launch
    // next.
    ASSERT_TRUE(request->isDone());
    ASSERT_FALSE(request->failed());
    auto launch = StoreReview::Get().LaunchReviewFlow(request->info());
    h.Step();
    EXPECT_TRUE(launch->isDone());
    EXPECT_FALSE(launch->failed());

    h.game().services().localStoreReview().SetRequestsFail(true);
    auto failing = StoreReview::Get().RequestReviewFlow();
    h.Step();
    // A failed request still counts as done, so callers that wait for isDone() must look at
    // failed() afterwards.
    EXPECT_TRUE(failing->isDone());
    EXPECT_TRUE(failing->failed());
    EXPECT_TRUE(h.log().Contains("Store review: review flow requested"));
}
