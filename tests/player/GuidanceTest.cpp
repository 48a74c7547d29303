// On-screen guidance in the shipped scene: the hand's figure eight, the pulsing ring, the tap
// counter that stays invisible and goes when "DispGuidance" is "Off".
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/ui/UI.h"
#include "player/DetectionCube.h"
#include "player/InifiniController.h"
#include "player/PlayerController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// Loads the shipped game from "Boot" and steps until the guidance exists. That moment is kept in
// started, the zero point for StepTo.
struct GuidanceStage {
    explicit GuidanceStage(const std::string& dispGuidance = "On") {
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetString("DispGuidance", dispGuidance);
        h.LoadScene("Boot");
        h.Step();
        while (!h.engine().Find("Canvas/Guidance")) h.Step();
        started = Time::time();
    }
    // Null when nothing lies at the path, so tests assert the result before using it.
    RectTransform* rect(const std::string& path) {
        GameObject* go = h.engine().Find("Canvas/Guidance/" + path);
        return go ? go->GetComponent<RectTransform>() : nullptr;
    }
    // The argument is a time since started, not a duration: StepTo(1.0) followed by StepTo(2.0)
    // runs one more second. The small tolerance keeps rounding in the clock from costing an extra
    // frame.
    void StepTo(double seconds) {
        while (Time::time() - started < seconds - 1e-6) h.Step();
    }

    support::GameHarness h{support::ShippedAssets()};
    double started = 0;
};

TEST(Guidance, HandTracesTheFigureEightEveryTwoSeconds) {
    GuidanceStage s;
    RectTransform* hand = s.rect("HandAnchor/GuideHand");
    ASSERT_NE(hand, nullptr);
    // The scene is built in the frame the tween starts; each step moves it one frame on.
    const double t0 = s.started - 1.0 / 60;
    struct At {
        double seconds;
        float x, y;
    };
    const float d = 50 * std::sin(std::numbers::pi_v<float> / 4);
    for (const At& a : {At{0, 0, 0}, At{0.25, d, 25}, At{0.5, 50, 0}, At{0.75, d, -25}, At{1.0, 0, 0}, At{1.5, -50, 0}}) {
        SCOPED_TRACE(a.seconds);
        while (Time::time() - t0 < a.seconds - 1e-6) s.h.Step();
        const Vector2 p = hand->get_anchoredPosition();
        // At its fastest the hand moves about 2.6 units per frame on either axis, so the tolerance
        // of 3 allows for being one frame off.
        EXPECT_NEAR(p.x, a.x, 3.0f);
        EXPECT_NEAR(p.y, a.y, 3.0f);
    }
}

// Centred low on any screen, where a thumb finds the joystick.
TEST(Guidance, TheRingSitsAtTheBottomCentreOfEveryScreenWidth) {
    for (int width : {540, 360, 960}) {
        SCOPED_TRACE(width);
        support::HarnessOptions o = support::ShippedAssets();
        o.screenWidth = width;
        // Gives 540x960 and 360x640 upright, and 960x540 as the one wide screen.
        o.screenHeight = width == 960 ? 540 : width * 16 / 9;
        support::GameHarness h(o);
        h.prefs().SetInt("isSegmented", 1);
        h.LoadScene("Boot");
        while (!h.engine().Find("Canvas/Guidance")) h.Step();
        // The draw list holds the final corners, so the ring is measured where it is drawn.
        // Corners 0 and 2 lie opposite each other, and their mean is the centre.
        UiDrawList list;
        UISystem::Of(h.engine()).BuildDrawList(list);
        bool found = false;
        for (const UiDrawItem& item : list.items) {
            if (!item.graphic || item.graphic->gameObject()->name() != "SpotLight") continue;
            const UiQuad& q = item.quads.front();
            EXPECT_NEAR((q.corners[0].x + q.corners[2].x) / 2, width / 2.0f, 1.0f);
            EXPECT_NEAR((q.corners[0].y + q.corners[2].y) / 2, 200, 1.0f);
            found = true;
        }
        // Without this check a missing ring would pass, as the expectations in the loop would
        // never run.
        EXPECT_TRUE(found);
    }
}

// One pulse lasts two seconds: x scale 1.0, then 1.1 at one second, then 1.0 again. The z scale
// stays at 1.
TEST(Guidance, RingPulsesToItsPeakAndBack) {
    GuidanceStage s;
    RectTransform* ring = s.rect("HandAnchor/SpotLight");
    ASSERT_NE(ring, nullptr);
    s.StepTo(1.0);
    EXPECT_NEAR(ring->transform().localScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(ring->transform().localScale().z, 1.0f, 1e-4f);
    s.StepTo(2.0);
    EXPECT_NEAR(ring->transform().localScale().x, 1.0f, 0.01f);
}

// Taps count only while the sensor is engaged, and an ignored tap leaves lastTapTime at its
// starting -10. A tap about 1.9 s after the last continues the series and makes 2; one about 2.2 s
// later starts again at 1.
TEST(Guidance, TapCounterStaysInvisibleAndCountsSeriesWhileEngaged) {
    GuidanceStage s;
    GameObject* infini = s.h.engine().Find("Canvas/Guidance/Infini");
    ASSERT_NE(infini, nullptr);
    auto* counter = infini->GetComponent<game::InifiniController>();
    s.h.Step(2);  // the counter starts, then finds the player
    EXPECT_EQ(infini->transform().localScale(), Vector3::Zero());

    auto* sensor = s.h.engine().Find("Player")->GetComponent<game::PlayerController>()->dc.get();
    ASSERT_NE(sensor, nullptr);
    s.h.Tap(270, 700);  // nobody engaged: not counted
    EXPECT_EQ(counter->tapCount, 0);
    EXPECT_EQ(counter->lastTapTime, -10.0f);

    sensor->isDetected = 1;  // as the front sensor marks an engaged enemy
    s.h.Tap(270, 700);
    s.h.StepSeconds(1.9);
    // Set again before each tap, so the count does not depend on the sensor keeping the mark
    // through the wait.
    sensor->isDetected = 1;
    s.h.Tap(270, 700);
    EXPECT_EQ(counter->tapCount, 2);
    s.h.StepSeconds(2.2);
    sensor->isDetected = 1;
    s.h.Tap(270, 700);
    EXPECT_EQ(counter->tapCount, 1);  // a new series
    EXPECT_EQ(infini->transform().localScale(), Vector3::Zero());
}

// The flag takes away only the counter; the guiding hand stays in the scene.
TEST(Guidance, FlagOffRemovesTheTapCounter) {
    GuidanceStage s("Off");
    s.h.Step();
    EXPECT_EQ(s.h.engine().Find("Canvas/Guidance/Infini"), nullptr);
    EXPECT_NE(s.h.engine().Find("Canvas/Guidance/HandAnchor/GuideHand"), nullptr);
}

}  // namespace
