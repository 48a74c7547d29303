// The shipped game scene and stages, headless: the stage's enemies stand as ragdolls following
// their dummies, untouched, and the roster narrows them by level.
#include <gtest/gtest.h>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/RagController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

std::vector<game::RagController*> StageEnemies(support::GameHarness& h) {
    std::vector<game::RagController*> out;
    for (GameObject* go : h.engine().FindGameObjectsWithTag("Enemy")) out.push_back(go->GetComponent<game::RagController>());
    return out;
}

float WorstGap(const game::RagController& r) {
    float worst = 0;
    for (int i = 0; i < game::RagController::kPartCount; ++i)
        worst = std::max(worst, Vector3::Distance(r.Part(i)->position(), r.dc->Part(i)->position() + r.initialPositionOffset));
    return worst;
}

class EnemyStageRun : public ::testing::TestWithParam<int> {};

TEST_P(EnemyStageRun, EnemiesStandAndFollowTheirDummies) {
    support::GameHarness h(support::ShippedAssets());
    h.prefs().SetInt("stageLevel", GetParam());
    h.prefs().SetString("MoveEnemy", "Off");  // no patrols: everyone stands
    h.LoadScene("HandPhysics");
    // Far from the player, so nobody comes to fight.
    h.engine().Find("Player")->transform().set_position(Vector3(0, 0, -40));
    h.StepPhysics(50);  // the first second
    auto enemies = StageEnemies(h);
    ASSERT_GE(enemies.size(), 2u);
    float worst = 0;
    for (int step = 0; step < 500; ++step) {
        h.StepPhysics(1);
        for (auto* r : enemies) worst = std::max(worst, WorstGap(*r));
    }
    // Sized enemies (0.85 to 1.15) follow a little less closely than the unit body the gains suit.
    EXPECT_LT(worst, 0.15f);
    RecordProperty("worstGap", std::to_string(worst));
    for (auto* r : enemies) {
        SCOPED_TRACE(r->gameObject()->name());
        EXPECT_EQ(r->isDead, 0);
        // Each enemy's group gives it its own size (0.85 to 1.15).
        const float size = r->transform().parent()->localScale().y;
        EXPECT_GT(r->body2->position().y, 1.0f * size);
        EXPECT_LT(Vector3::Angle(r->body2->transform().up(), Vector3::Up()), 20.0f);
        EXPECT_TRUE(r->dc->animCon->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    }
}

INSTANTIATE_TEST_SUITE_P(EnemyStages, EnemyStageRun, ::testing::Values(0, 1),
                         [](const auto& info) { return "stageLevel" + std::to_string(info.param); });

TEST(EnemyStageRoster, FirstLevelPlaysTheTablesCount) {
    support::GameHarness h(support::ShippedAssets());
    h.prefs().SetString("StageChange", "On");
    h.prefs().SetInt("totalLevel", 1);
    h.LoadScene("HandPhysics");
    h.StepPhysics(2);
    EXPECT_EQ(StageEnemies(h).size(), 1u);  // the first entry of the count table
    int dummies = 0;
    for (auto* d : h.engine().FindObjectsOfType<game::DummyController>()) dummies += d->gameObject()->activeInHierarchy();
    EXPECT_EQ(dummies, 1);
}

}  // namespace
