// The shipped enemy templates on a floor, untouched: every ragdoll part follows its dummy part
// closely and nobody falls over.
#include <filesystem>

#include <gtest/gtest.h>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/RagController.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;
namespace fs = std::filesystem;

// A scene of its own beside the shipped assets: a floor and one enemy of each body variant.
class EnemyStand : public ::testing::Test {
protected:
    // Declared before the harness, so it is destroyed after it: the asset folder outlives the game
    // that loads from it.
    support::TempDir assets;
    std::unique_ptr<support::GameHarness> h;

    void SetUp() override {
        // Everything but the scenes folder is linked, not copied, so the templates are the shipped
        // ones. The scenes folder is a real one in the temporary directory; writing through a link
        // would put the test scene among the shipped assets.
        for (auto& entry : fs::directory_iterator(support::SourceAssets()))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), fs::path(assets.path()) / entry.path().filename());
        fs::create_directories(fs::path(assets.path()) / "scenes");
        // Each enemy shares position and rotation with its dummy, which is what makes the zero
        // offset expected below possible. The "." override addresses the template's root object
        // and wires it to its dummy by scene path.
        support::WriteText(assets / "scenes/EnemyStand.json", R"json({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0], "scale": [30, 1, 30],
           "components": [{"type": "BoxCollider"}]},
          {"name": "Enemies", "children": [
            {"template": "enemies/EnemyDummy.json", "name": "Dummy1", "position": [-2, 0, 4]},
            {"template": "enemies/Enemy.json", "name": "Enemy1", "position": [-2, 0, 4],
             "overrides": {".": {"components": {"RagController": {"dc": "/Enemies/Dummy1"},
                                                "EnemyPositionController": {"dummy": "/Enemies/Dummy1"}}}}},
            {"template": "enemies/FatEnemyDummy.json", "name": "Dummy2", "position": [0, 0, 4],
             "rotation": [0, 150, 0]},
            {"template": "enemies/FatEnemy.json", "name": "Enemy2", "position": [0, 0, 4], "rotation": [0, 150, 0],
             "overrides": {".": {"components": {"RagController": {"dc": "/Enemies/Dummy2"}}}}},
            {"template": "enemies/BananaEnemyDummy.json", "name": "Dummy3", "position": [2, 0, 4],
             "rotation": [0, 200, 0]},
            {"template": "enemies/BananaEnemy.json", "name": "Enemy3", "position": [2, 0, 4], "rotation": [0, 200, 0],
             "overrides": {".": {"components": {"RagController": {"dc": "/Enemies/Dummy3"}}}}}
          ]}
        ]})json");
        support::HarnessOptions o;
        o.assetsDir = assets.path();
        h = std::make_unique<support::GameHarness>(o);
        h->LoadScene("EnemyStand");
    }

    std::vector<game::RagController*> Enemies() {
        std::vector<game::RagController*> out;
        for (GameObject* go : h->engine().FindGameObjectsWithTag("Enemy")) out.push_back(go->GetComponent<game::RagController>());
        return out;
    }
    // The largest distance of a ragdoll part from its dummy part (plus the wiring's offset).
    static float WorstGap(const game::RagController& r, std::string* which = nullptr) {
        // Part i of the ragdoll is paired with part i of the dummy. The comparison is strict, so
        // when every gap is exactly zero the result is 0 and `which` is left as it was.
        float worst = 0;
        for (int i = 0; i < game::RagController::kPartCount; ++i) {
            Rigidbody* part = r.Part(i);
            Rigidbody* twin = r.dc->Part(i);
            const float gap = Vector3::Distance(part->position(), twin->position() + r.initialPositionOffset);
            if (gap > worst) {
                worst = gap;
                if (which) *which = part->gameObject()->name();
            }
        }
        return worst;
    }
};

TEST_F(EnemyStand, RagdollsFollowTheirDummiesForAMinute) {
    // Checked first because the loops below would pass without testing anything if no enemy were
    // found.
    ASSERT_EQ(Enemies().size(), 3u);
    // Physics runs at 0.02 s a step, so 50 steps are one second. Gaps while the bodies settle are
    // not measured.
    h->StepPhysics(50);  // the first second
    for (auto* r : Enemies()) {
        ASSERT_TRUE(r->dc) << r->gameObject()->name();
        EXPECT_EQ(r->initialPositionOffset, Vector3::Zero());
        EXPECT_EQ(r->rigidbodies.size(), 15u);
        EXPECT_EQ(r->meshColliders.size(), 15u);
    }
    float worst = 0;
    std::string where;
    // 3000 steps of 0.02 s make the minute. The gap is taken after each step, so a brief jerk
    // counts as much as a lasting drift.
    for (int step = 0; step < 3000; ++step) {
        h->StepPhysics(1);
        for (auto* r : Enemies()) {
            std::string part;
            const float gap = WorstGap(*r, &part);
            if (gap > worst) worst = gap, where = r->gameObject()->name() + "/" + part + " at step " + std::to_string(step);
        }
    }
    // One limit covers all three enemies; the message names the enemy, the part and the step of
    // the largest gap.
    EXPECT_LT(worst, 0.1f) << where;
    RecordProperty("worstGap", std::to_string(worst));  // shape and solver changes move it: worth watching
    for (auto* r : Enemies()) {
        // Kinematic parts could be placed on the dummy and pass the gap check without any physics,
        // so this keeps that result meaningful.
        for (auto& rb : r->rigidbodies) EXPECT_FALSE(rb->isKinematic);  // physical, not carried
        // Standing: the chest well above the floor and upright.
        EXPECT_GT(r->body2->position().y, 1.0f) << r->gameObject()->name();
        EXPECT_LT(Vector3::Angle(r->body2->transform().up(), Vector3::Up()), 20.0f) << r->gameObject()->name();
    }
}

// The other half of the pairing: the dummy is moved by its animation and the ragdoll by forces.
// The link must also run back, from the dummy's rc to the same ragdoll, although the scene sets
// only dc.
TEST_F(EnemyStand, DummyIsKinematicAndAnimated) {
    h->StepPhysics(5);
    for (auto* r : Enemies()) {
        game::DummyController& d = *r->dc;
        for (int i = 0; i < game::RagController::kPartCount; ++i) EXPECT_TRUE(d.Part(i)->isKinematic);
        ASSERT_TRUE(d.animCon);
        EXPECT_TRUE(d.animCon->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        EXPECT_EQ(d.preAnim, d.animCon->runtimeAnimatorController());
        EXPECT_EQ(d.rc.get(), r);
    }
}

}  // namespace enemytest
