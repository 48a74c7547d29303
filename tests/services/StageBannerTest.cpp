// The banner: its start, one watch report at once and one per load, its revenue to analytics and
// attribution, handlers registered once for the process, and the ads-off switch that hides it.
#include <string>

#include <gtest/gtest.h>

#include "services/AdsDeactiavteController.h"
#include "services/AnalyticsManager.h"
#include "services/StageBanner.h"
#include "support/GameHarness.h"

namespace {

using game::StageBanner;
using platform::GameObject;
using support::GameHarness;

const std::string kUnit = "000000000000000b";  // the banner unit of a fresh settings.json

struct BannerFixture {
    BannerFixture() {
        h.Add<game::AnalyticsManager>("AnalyticsManager");
        auto& ads = h.ads();
        ads.timing().revenuePerAd = 0.5;
        ads.timing().bannerRefreshSeconds = 2.0;
        ads.Initialize();
        h.StepSeconds(0.2);
    }
    StageBanner* NewStage() {
        if (stage) platform::Destroy(stage);
        stage = h.Create("Banner");
        auto* banner = stage->AddComponent<StageBanner>();
        h.Step();
        return banner;
    }
    size_t watches() { return h.Events("Watch_Banner").size(); }
    size_t revenues() { return h.Events("Revenue_Banner").size(); }
    bool visible() {
        auto* b = h.ads().banner(kUnit);
        return b && b->visible;
    }
    // Frames until the service reports the banner's next load.
    void StepToNextLoad() {
        const size_t before = watches();
        for (int i = 0; i < 600 && watches() == before; ++i) h.Step();
        ASSERT_EQ(watches(), before + 1);
    }

    GameHarness h;
    GameObject* stage = nullptr;
};

TEST(StageBanner, CheckadsReportsAWatchAtOnceAndOneAtEachLoadWithItsRevenue) {
    BannerFixture f;
    StageBanner* banner = f.NewStage();
    EXPECT_EQ(f.h.ads().banner(kUnit), nullptr);  // nothing until the scene's binding starts it
    banner->checkads();
    EXPECT_EQ(f.watches(), 1u);
    EXPECT_EQ(f.revenues(), 0u);
    const auto* made = f.h.ads().banner(kUnit);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->position, platform::BannerPosition::BottomCenter);
    EXPECT_EQ(made->background.a, 0.0f);

    f.StepToNextLoad();
    EXPECT_TRUE(f.visible());
    auto revenue = f.h.Events("Revenue_Banner");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].params.at(0).first, "ecpm");
    EXPECT_TRUE(revenue[0].param("ecpm").is_number_float());
    EXPECT_DOUBLE_EQ(revenue[0].param("ecpm").get<double>(), 500.0);
    auto records = f.h.AttributionRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_DOUBLE_EQ(records[0]["revenue"].get<double>(), 0.5);
    EXPECT_EQ(records[0]["currency"], "USD");
    EXPECT_EQ(records[0]["unit"], kUnit);
    EXPECT_EQ(records[0]["network"], "LocalNetwork");
    EXPECT_EQ(records[0]["source"], "ad_mediation");

    f.StepToNextLoad();  // the refresh
    EXPECT_EQ(f.watches(), 3u);
    EXPECT_EQ(f.revenues(), 2u);
}

TEST(StageBanner, HandlersRegisteredOnceOutliveTheirStagesAndReportEachEventOnce) {
    BannerFixture f;
    f.NewStage()->checkads();
    f.StepToNextLoad();
    for (int stage = 2; stage <= 3; ++stage) f.NewStage()->checkads();
    platform::Destroy(f.stage);  // no banner component left at all
    f.stage = nullptr;
    f.h.Step();
    const size_t watches = f.watches(), revenues = f.revenues();
    EXPECT_EQ(watches, 4u);  // one per checkads, one for the first load

    f.StepToNextLoad();
    f.h.Step(5);
    EXPECT_EQ(f.watches(), watches + 1);
    EXPECT_EQ(f.revenues(), revenues + 1);
    EXPECT_EQ(f.h.AttributionRecords().size(), revenues + 1);
}

TEST(StageBanner, WhileAdsAreOffEachLoadShowsItAndTheNextStepHidesIt) {
    BannerFixture f;
    f.h.prefs().SetInt("isAdsOff", 1);
    f.NewStage()->checkads();
    f.h.StepPhysics(1);
    EXPECT_FALSE(f.visible());
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        f.StepToNextLoad();
        EXPECT_TRUE(f.visible());
        f.h.StepPhysics(1);
        EXPECT_FALSE(f.visible());
    }

    f.h.prefs().SetInt("isAdsOff", 0);  // turning the switch back shows nothing by itself
    f.h.StepSeconds(0.5);
    EXPECT_FALSE(f.visible());
    f.StepToNextLoad();
    EXPECT_TRUE(f.visible());

    // A later stage hides the banner too, though it never started one.
    f.NewStage();
    f.h.prefs().SetInt("isAdsOff", 1);
    f.h.StepPhysics(1);
    EXPECT_FALSE(f.visible());
}

TEST(AdsDeactivateController, ToggleMirrorsAndWritesTheSwitch) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        GameHarness h;
        h.prefs().SetInt("isAdsOff", stored);
        GameObject* go = h.Create("AdsOff");
        auto* toggle = go->AddComponent<platform::Toggle>();
        auto* sw = go->AddComponent<game::AdsDeactivateController>();
        h.Step();
        EXPECT_EQ(toggle->isOn(), stored == 1);
        EXPECT_EQ(sw->adsToggle.get(), toggle);  // its own toggle when none is linked

        h.prefs().SetInt("isAdsOff", 7);  // marks what the start and a same-state call leave alone
        if (stored == 1) sw->SetToggleOn(); else sw->SetToggleOff();
        EXPECT_EQ(h.prefs().GetInt("isAdsOff", 0), 7);

        sw->ToggleSwitch();
        EXPECT_EQ(h.prefs().GetInt("isAdsOff", 0), stored == 1 ? 0 : 1);
        sw->ToggleSwitch();
        EXPECT_EQ(h.prefs().GetInt("isAdsOff", 0), stored);
        EXPECT_EQ(toggle->isOn(), stored == 1);
    }
}

}  // namespace
