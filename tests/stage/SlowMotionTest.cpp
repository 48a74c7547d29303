// Slow motion as the scene's bindings would run it: the pulse of "SlowManager" (sharp drop, real
// time hold, real time ease back), its stop, a reload in the middle of it, and the forced slow
// motion's overlay on game time.
#include <gtest/gtest.h>

#include "platform/ui/UI.h"
#include "stage/SlowManager.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

struct SlowStage {
    SlowStage() {
        h.prefs().SetInt("isSegmented", 1);
        h.LoadScene("Boot");
        h.Step(2);
    }
    ~SlowStage() {
        Time::set_timeScale(1);
        Time::set_fixedDeltaTime(0.02f);
    }
    game::SlowManager& slow() { return *h.engine().Find("SlowManager")->GetComponent<game::SlowManager>(); }
    void Pulse() { slow().StartCoroutine(slow().StartSlowMotionNew()); }
    // Frames until `seconds` of real time have passed since `from`.
    void RealTo(double from, double seconds) {
        while (Time::realtimeSinceStartup() - from < seconds - 1e-6) h.Step();
    }

    support::GameHarness h{support::ShippedAssets()};
};

TEST(SlowPulse, DropsAtOnceHoldsOnRealTimeAndEasesBack) {
    SlowStage s;
    const double start = Time::realtimeSinceStartup();
    s.Pulse();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.025f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0005f);
    EXPECT_EQ(s.slow().isSlow, 1);

    s.Pulse();  // ignored while one runs
    EXPECT_EQ(s.h.log().Count("Start Strong and Quick Slow Motion"), 1);

    s.RealTo(start, 0.04);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.025f);
    s.RealTo(start, 0.1);  // easing back: the step follows the scale
    EXPECT_GT(Time::timeScale(), 0.025f);
    EXPECT_LT(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::timeScale() * 0.02f);
    s.RealTo(start, 0.17);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(s.slow().isSlow, 0);
    EXPECT_EQ(s.slow().timeScaleTween, nullptr);

    s.Pulse();  // after the ease back, a new pulse runs
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.025f);
}

TEST(SlowPulse, StopRestoresNormalTimeAndLetsTheNextPulseRun) {
    for (double stopAt : {0.02, 0.09}) {  // during the hold, during the ease back
        SCOPED_TRACE(stopAt);
        SlowStage s;
        const double start = Time::realtimeSinceStartup();
        s.Pulse();
        s.RealTo(start, stopAt);
        s.slow().StopSlowMotion();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
        s.RealTo(start, 0.3);
        EXPECT_EQ(Time::timeScale(), 1.0f);  // nothing of the stopped pulse comes back
        EXPECT_EQ(s.slow().isSlow, 0);
        s.Pulse();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.025f);
    }
}

TEST(SlowPulse, AReloadMidPulseLeavesTheNextStageInNormalTime) {
    for (double reloadAt : {0.02, 0.09}) {
        SCOPED_TRACE(reloadAt);
        SlowStage s;
        const double start = Time::realtimeSinceStartup();
        s.Pulse();
        s.RealTo(start, reloadAt);
        s.h.engine().Find("StageManager")->GetComponent<game::StageManager>()->ReloadScene();
        s.h.Step(3);
        ASSERT_EQ(s.h.Events("Stage_Start").size(), 2u);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
        s.Pulse();  // the new stage's pulse runs
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.025f);
    }
}

TEST(ForcedSlowMotion, OverlayFadesOnGameTimeAfterTheDrop) {
    SlowStage s;
    auto* overlay = s.h.engine().Find("Canvas/SlowEffect")->GetComponent<Image>();
    auto& m = *s.h.engine().Find("StageManager")->GetComponent<game::StageManager>();
    const double start = Time::realtimeSinceStartup();
    m.ForceSlowMotion();
    // 0.025 s of game time at a scale of 0.02 takes 1.25 s of real time.
    s.RealTo(start, 1.0);
    EXPECT_GT(overlay->color.a, 0.05f);
    EXPECT_LT(overlay->color.a, 0.3f - 1e-3f);
    s.RealTo(start, 1.3);
    EXPECT_NEAR(overlay->color.a, 0.3f, 1e-4);
}

}  // namespace
