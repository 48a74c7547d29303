// The clear screen as a player meets it: hidden while playing, shown at a real clear (never at a
// level skip), its cover fading out, its Continue label pulsing and its button leaving the stage.
#include <gtest/gtest.h>

#include "platform/ui/UI.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace {

using game::StageManager;

struct ClearStage {
    ClearStage() {
        h.prefs().SetInt("isSegmented", 1);
        h.LoadScene("Boot");
        h.Step(2);
    }
    StageManager& manager() { return *h.engine().Find("StageManager")->GetComponent<StageManager>(); }
    // The clear canvas starts hidden, out of reach of the lookups of active objects.
    platform::GameObject* canvas() { return h.engine().Find("Canvas")->transform().Find("ClearCanvas")->gameObject(); }
    template <class T> T* part(const std::string& path) {
        return canvas()->transform().Find(path)->gameObject()->GetComponent<T>();
    }
    float coverAlpha() { return part<platform::Image>("Cover")->color.a; }
    float labelAlpha() { return part<platform::Text>("ContinueButton/Label")->color.a; }
    void ClearIt() {
        for (int n = manager().enemyCount; n > 0; --n) manager().CountDownEnemy();
    }
    // Frames until the given game seconds have passed since `from`.
    void StepTo(double from, double seconds) {
        while (platform::Time::time() - from < seconds - 1e-6) h.Step();
    }

    support::GameHarness h{support::ShippedAssets()};
};

TEST(ClearScreen, ShowsAtARealClear) {
    ClearStage s;
    s.h.StepPhysics(5);
    EXPECT_FALSE(s.canvas()->activeSelf());
    s.ClearIt();
    s.h.Step();
    EXPECT_TRUE(s.canvas()->activeSelf());
}

TEST(ClearScreen, StaysHiddenAtALevelSkip) {
    ClearStage s;
    s.manager().NextButton();
    s.h.Step(3);  // the skip's load replaces the scene; the old one is gone with its canvas
    EXPECT_FALSE(s.h.log().Contains("Clear screen shown"));
    EXPECT_FALSE(s.canvas()->activeSelf());
}

TEST(ClearScreen, CoverHoldsThenFadesAndTheLabelPulses) {
    ClearStage s;
    s.ClearIt();
    s.h.Step();
    ASSERT_TRUE(s.canvas()->activeSelf());
    const double shown = platform::Time::time();

    s.StepTo(shown, 0.18);
    EXPECT_FLOAT_EQ(s.coverAlpha(), 0.8f);
    s.StepTo(shown, 0.45);
    EXPECT_NEAR(s.coverAlpha(), 0.4f, 0.06f);
    s.StepTo(shown, 0.72);
    EXPECT_EQ(s.coverAlpha(), 0.0f);
    s.h.StepSeconds(0.3);
    EXPECT_EQ(s.coverAlpha(), 0.0f);

    // The 59-step window ends with the reload; step the label's loop on a stage that stays.
    s.manager().clearBuffer = 0;
    s.StepTo(shown, 1.02);
    EXPECT_NEAR(s.labelAlpha(), 1.0f, 0.02f);
    s.StepTo(shown, 1.52);
    EXPECT_NEAR(s.labelAlpha(), 0.5f, 0.06f);
    s.StepTo(shown, 2.02);
    EXPECT_NEAR(s.labelAlpha(), 0.0f, 0.02f);
    s.StepTo(shown, 3.02);
    EXPECT_NEAR(s.labelAlpha(), 1.0f, 0.02f);
}

TEST(ClearScreen, ContinueButtonLeavesTheStage) {
    ClearStage s;
    s.ClearIt();
    s.h.Step(2);
    auto* button = s.part<platform::RectTransform>("ContinueButton");
    platform::Vector2 c[4];
    ASSERT_TRUE(button->GetScreenCorners(c));
    s.h.Tap((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    EXPECT_EQ(s.manager().isNext, 1);
    EXPECT_TRUE(s.h.engine().sceneLoadPending());
}

}  // namespace
