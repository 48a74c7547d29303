// Interstitials: the service start-up, handlers registered once, the retry delays 2, 4 ... 64 s
// after failed loads, the reset on success, and the show rule.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AdsManager.h"
#include "stage/UserSegment.h"
#include "support/GameHarness.h"

namespace {

using game::AdsManager;
using platform::LocalAdMediation;
using support::GameHarness;

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        unit = h.game().services().settings().interstitialUnitId;
        ads = h.Add<AdsManager>("AdsManager");
    }
    // Runs frames until `seconds` of game time have passed, noting when the service failed a load
    // and when a load request reached it while an ad was already loaded (a delayed retry).
    void Run(double seconds) {
        const double end = h.engine().time() + seconds;
        while (h.engine().time() < end) {
            h.Step();
            const auto& lines = h.log().lines();
            for (; seen < lines.size(); ++seen) {
                const std::string& t = lines[seen].text;
                if (t.find("failed to load") != std::string::npos) failures.push_back(h.engine().time());
                if (t.find("load request ignored") != std::string::npos) retries.push_back(h.engine().time());
            }
        }
    }
    GameHarness h;
    std::string unit;
    AdsManager* ads = nullptr;
    size_t seen = 0;
    std::vector<double> failures, retries;
};

TEST_F(AdsManagerTest, StartsTheServiceAndRequestsTheFirstLoadOnceInitialised) {
    h.Step();
    LocalAdMediation& service = h.ads();
    EXPECT_TRUE(h.log().Contains("Ads: initialising (user id \"USER_ID\")"));
    EXPECT_FALSE(h.log().Contains("initialising without an SDK key"));  // the key came first
    EXPECT_TRUE(service.hasSdkKey());
    EXPECT_EQ(service.loadsStarted(unit), 0);

    h.StepSeconds(0.5);  // initialisation reported: handlers registered, first load requested
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.loadsStarted(unit), 1);
    EXPECT_EQ(service.interstitialEvents().loaded.handlerCount(), 1u);
    EXPECT_EQ(service.interstitialEvents().displayFailed.handlerCount(), 1u);
    EXPECT_FALSE(h.log().Contains(platform::LogLevel::Warning, "Ads"));
}

TEST_F(AdsManagerTest, RetryDelaysDoubleUpToSixtyFourSecondsAndResetAfterASuccess) {
    h.ads().SetLoadDelay(0.0);
    h.ads().SetLoadFailures(7);  // each failure also reloads at once, so the seven come back to back
    Run(70);
    ASSERT_EQ(failures.size(), 7u);
    ASSERT_EQ(retries.size(), 7u);  // the delayed loads arrive once the eighth load succeeded
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(retries[k] - failures[k], expected[k], 0.02);
    }
    EXPECT_TRUE(h.ads().IsInterstitialReady(unit));

    // The success reset the count: the next failure waits 2 s again.
    h.ads().SetLoadFailures(1);
    ads->ShowAd();  // shown, closed automatically, reloaded on close; that load fails
    failures.clear();
    retries.clear();
    Run(5);
    ASSERT_EQ(failures.size(), 1u);
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_NEAR(retries[0] - failures[0], 2.0, 0.02);
    EXPECT_EQ(h.ads().interstitialEvents().loadFailed.handlerCount(), 1u);  // registered once
}

TEST_F(AdsManagerTest, ShowAdShowsOnlyAReadyAd) {
    ads->ShowAd();  // before the service has initialised
    h.Step();
    EXPECT_EQ(h.ads().interstitialState(unit), LocalAdMediation::InterstitialState::NotLoaded);

    h.StepSeconds(1.0);
    ASSERT_TRUE(h.ads().IsInterstitialReady(unit));
    ads->ShowAd();
    EXPECT_EQ(h.ads().interstitialState(unit), LocalAdMediation::InterstitialState::Showing);

    h.StepSeconds(1.5);  // closed: a fresh load follows
    EXPECT_EQ(h.ads().loadsStarted(unit), 2);
}

TEST_F(AdsManagerTest, AFailedDisplayRequestsAFreshLoad) {
    h.StepSeconds(1.0);
    ASSERT_TRUE(h.ads().IsInterstitialReady(unit));
    h.ads().SetDisplayFailures(1);
    ads->ShowAd();
    h.StepSeconds(1.0);
    EXPECT_EQ(h.ads().loadsStarted(unit), 2);
    EXPECT_TRUE(h.ads().IsInterstitialReady(unit));
}

TEST(AdsManagerInstance, ALaterCopyRemovesItsWholeObject) {
    GameHarness h;
    auto* first = h.Add<AdsManager>("AdsManager");
    platform::GameObject* copy = h.Create("AdsManager");
    auto* copyAds = copy->AddComponent<AdsManager>();
    platform::Ref<game::UserSegment> copySegment = copy->AddComponent<game::UserSegment>();
    platform::Ref<AdsManager> copyRef = copyAds;
    h.Step();
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(copySegment);
    EXPECT_EQ(AdsManager::instance.get(), first);
    EXPECT_EQ(h.log().Count("Ads: initialising"), 1);
    EXPECT_FALSE(h.prefs().HasKey("isSegmented"));  // the copy's UserSegment never ran
}

}  // namespace
