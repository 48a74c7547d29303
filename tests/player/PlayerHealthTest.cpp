// The player's health in the shipped game scene: the bar's easing, the damage flash, and the
// defeat that replays the level.
#include <gtest/gtest.h>

#include <cmath>

#include "player/PlayerController.h"
#include "player/PlayerHPController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// Boots the shipped game and stops once the player exists, so each test starts from a freshly
// loaded scene. The pointers are borrowed from that scene: after a reload the player has to be
// looked up again.
struct HealthScene {
    support::GameHarness h{support::ShippedAssets()};
    game::PlayerController* pc = nullptr;
    game::PlayerHPController* hp = nullptr;
    Image* bar = nullptr;
    Image* flash = nullptr;
    explicit HealthScene(int level = 1) {
        // Saved settings go in before the load, so the boot scene already finds the level it
        // should start.
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetInt("totalLevel", level);
        h.LoadScene("Boot");
        while (!h.engine().Find("Player")) h.Step();
        // Far from every enemy: only the test hurts the player.
        GameObject* player = h.engine().Find("Player");
        player->transform().set_position(Vector3(0, 0, -12));
        h.Step();
        pc = player->GetComponent<game::PlayerController>();
        hp = player->GetComponent<game::PlayerHPController>();
        bar = hp->hpBar.get();
        flash = hp->damageEffect.get();
    }
};

TEST(PlayerHealth, TheBarEasesATenthOfTheGapPerStepAndSlowerInSlowMotion) {
    HealthScene s;
    ASSERT_TRUE(s.bar);
    EXPECT_FLOAT_EQ(s.bar->get_fillAmount(), 1);
    s.pc->DamageAnim(10);
    EXPECT_FLOAT_EQ(s.hp->hp, 90);
    s.h.StepPhysics(1);
    // One hit of 10 sets the goal to 0.9, a gap of 0.1; one step closes a tenth of it, 0.01,
    // leaving 0.99.
    EXPECT_NEAR(s.bar->get_fillAmount(), 0.99f, 1e-5f);
    s.h.StepPhysics(9);
    EXPECT_NEAR(s.bar->get_fillAmount(), 0.9f + 0.1f * std::pow(0.9f, 10), 1e-4f);

    Time::set_fixedDeltaTime(0.004f);  // a fifth of the step: a fiftieth of the gap per step
    const float f = s.bar->get_fillAmount();
    // A frame may run several fixed steps, so they are counted and the expected decay uses the
    // real number.
    const long long before = s.h.engine().fixedStepCount();
    s.h.Step();
    const int steps = static_cast<int>(s.h.engine().fixedStepCount() - before);
    // With zero steps the power would be 1, and the check below would pass on a bar that never
    // moved.
    ASSERT_GT(steps, 0);
    EXPECT_NEAR(s.bar->get_fillAmount(), 0.9f + (f - 0.9f) * std::pow(0.98f, steps), 1e-5f);
    Time::set_fixedDeltaTime(0.02f);
}

TEST(PlayerHealth, EveryHitFlashesHalfRedInATenthAndFadesInThreeTenths) {
    HealthScene s;
    ASSERT_TRUE(s.flash);
    EXPECT_FLOAT_EQ(s.flash->color.a, 0);
    s.pc->DamageAnim(10);
    s.h.StepSeconds(0.1);
    EXPECT_NEAR(s.flash->color.a, 0.5f, 0.03f);
    s.h.StepSeconds(0.15);
    // 0.25 s after the hit the fade is about half done; the wide bounds leave its exact curve
    // open.
    EXPECT_GT(s.flash->color.a, 0.02f);
    EXPECT_LT(s.flash->color.a, 0.45f);
    s.h.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(s.flash->color.a, 0);
}

TEST(PlayerHealth, TenBlowsDefeatThePlayerOnceAndTheLevelReplays) {
    HealthScene s(2);
    // Nine blows of 10 leave 10 health, so the next one lands exactly on zero.
    for (int i = 1; i <= 9; ++i) s.pc->DamageAnim(10);
    EXPECT_EQ(s.pc->isDead, 0);
    EXPECT_EQ(s.h.engine().Find("StageManager")->GetComponent<game::StageManager>()->isGameOver, 0);
    s.pc->DamageAnim(10);
    EXPECT_EQ(s.pc->isDead, 1);
    EXPECT_FLOAT_EQ(s.hp->hp, 0);
    EXPECT_TRUE(s.pc->animCon->GetBool("isDead"));
    s.pc->DamageAnim(25);  // after the defeat: still 0, nothing raised again
    EXPECT_FLOAT_EQ(s.hp->hp, 0);
    const int loads = s.h.engine().sceneLoadsCompleted();
    s.h.StepSeconds(1.05);
    // Tipped over sideways by the defeat tween, just before the reload.
    EXPECT_NEAR(Mathf::DeltaAngle(s.pc->transform().eulerAngles().z, -90), 0, 1.0f);
    EXPECT_EQ(s.h.engine().sceneLoadsCompleted(), loads);
    // Twenty steps of 0.02 s add 0.4 s, enough to carry the scene past the reload.
    s.h.StepPhysics(20);
    s.h.Step(3);
    // One event although eleven blows landed: the one after the defeat reports nothing.
    EXPECT_EQ(s.h.Events("Stage_Fail").size(), 1u);
    // The fallback is 1, so reading 2 shows the level was really kept.
    EXPECT_EQ(s.h.prefs().GetInt("totalLevel", 1), 2);
    EXPECT_EQ(s.h.engine().sceneLoadsCompleted(), loads + 1);
    GameObject* fresh = s.h.engine().Find("Player");
    EXPECT_FLOAT_EQ(fresh->GetComponent<game::PlayerHPController>()->hp, 100);
}

TEST(PlayerHealth, AHitBeyondTheHealthLeftStopsAtZero) {
    HealthScene s;
    s.pc->DamageAnim(95);
    // 95 leaves 5, so a hit of 20 returns 0 and not -15.
    EXPECT_FLOAT_EQ(s.hp->HitDamage(20), 0);
}

}  // namespace
