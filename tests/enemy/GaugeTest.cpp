// The damage gauge on its own steps: hidden by default, shown by AddDamage over the engaged
// enemy, once per ten steps, climbing, decaying and hiding again.
#include <gtest/gtest.h>

#include <string>

#include "enemy/HitTestRig.h"
#include "enemy/ragdoll/GageController.h"
#include "platform/ui/UI.h"
#include "player/DetectionCube.h"
#include "stage/EnemyStregthController.h"

namespace {

using namespace platform;

// An enemy the player's sensor holds, the strength manager and the gauge, in `mode`.
struct GaugeScene {
    support::GameHarness h;
    enemytest::HitTestRig rig;  // .rig is its enemy
    game::DetectionCube* sensor = nullptr;
    game::GageController* gauge = nullptr;
    Image* bg = nullptr;
    Image* fill = nullptr;
    explicit GaugeScene(const char* mode) : h(), rig(Prepare(h, mode)) {
        sensor = h.Add<game::DetectionCube>("Sensor");
        sensor->set_enabled(false);  // held as the test sets it
        sensor->isDetected = 1;
        sensor->detectionPosition = rig.rig.part("body")->gameObject();
        rig.player->dc = sensor;
        GameObject* canvas = h.Create("CircleCanvas");
        canvas->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        GameObject* g = h.Create("GageBG", &canvas->transform());
        bg = g->AddComponent<Image>();
        fill = h.Create("Fill", &g->transform())->AddComponent<Image>();
        fill->type = ImageType::Filled;
        fill->set_fillAmount(0);
        gauge = canvas->AddComponent<game::GageController>();
        gauge->GageBG = bg;
        gauge->hpGage = fill;
        h.StepPhysics(1);
    }
    static support::GameHarness& Prepare(support::GameHarness& h, const char* mode) {
        h.prefs().SetString("isGauge", mode);
        h.Add<game::EnemyStrengthController>("EnemyGaugeManager");
        return h;
    }
};

TEST(DamageGauge, TheDefaultModeKeepsItHiddenAndClear) {
    GaugeScene s("GaugeOff");
    EXPECT_FALSE(s.bg->gameObject()->activeSelf());
    s.h.StepPhysics(5);
    EXPECT_FALSE(s.bg->gameObject()->activeSelf());
    EXPECT_EQ(s.fill->color.a, 0.0f);
    EXPECT_EQ(s.bg->color.a, 0.0f);
}

TEST(DamageGauge, OnePerTenStepsClimbsToItsTargetDecaysAndHides) {
    GaugeScene s("DynamicGauge");
    EXPECT_FALSE(s.bg->gameObject()->activeSelf());
    EXPECT_NEAR(s.gauge->AddDamage(1), 0.3f, 1e-6f);
    EXPECT_TRUE(s.bg->gameObject()->activeSelf());
    EXPECT_EQ(s.gauge->AddDamage(1), 0.0f);  // cooling down
    s.h.StepPhysics(6);
    EXPECT_NEAR(s.fill->get_fillAmount(), 6 * (0.05f - 0.0025f), 1e-4f);  // 0.05 a step, less the decay
    s.h.StepPhysics(3);
    EXPECT_EQ(s.gauge->AddDamage(1), 0.0f);  // nine steps on: still cooling
    const float top = s.fill->get_fillAmount();
    s.h.StepPhysics(20);
    EXPECT_LT(s.fill->get_fillAmount(), top);  // no more climbing, only the decay
    EXPECT_TRUE(s.bg->gameObject()->activeSelf());
    s.h.StepPhysics(75);                       // a hundred steps after the call
    s.h.StepSeconds(0.3);
    EXPECT_FALSE(s.bg->gameObject()->activeSelf());
}

TEST(DamageGauge, ItHidesAtOnceWhenNoEnemyIsEngagedOrTheEnemyIsDead) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "not engaged");
        GaugeScene s("GaugeOff2");
        s.gauge->AddDamage(1);
        if (dead) s.rig.rig.rag->isDead = 1;
        else s.sensor->isDetected = 0;
        s.h.StepPhysics(1);
        EXPECT_FALSE(s.bg->gameObject()->activeSelf());
        EXPECT_EQ(s.fill->get_fillAmount(), 0.0f);
    }
}

}  // namespace
