// What the shipped enemy groups bring to a stage beyond their behaviour: eyes the dummy turns
// towards the player, a body shape on whichever costume shows, the costume swaps of both flags,
// dead eyes that cover the living ones on every costume.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "enemy/behaviour/DummyController.h"
#include "enemy/behaviour/EnemyController.h"
#include "enemy/behaviour/EnemyStateController.h"
#include "enemy/behaviour/MoveEnemy.h"
#include "enemy/ragdoll/RagController.h"
#include "stage/EnemySelectManager.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;

namespace {

std::vector<game::RagController*> VisibleEnemies(support::GameHarness& h) {
    std::vector<game::RagController*> out;
    for (GameObject* go : h.engine().FindGameObjectsWithTag("Enemy"))
        if (go->activeInHierarchy() && !go->destroying()) out.push_back(go->GetComponent<game::RagController>());
    return out;
}

float FlatAngle(Vector3 a, Vector3 b) {
    a.y = 0;
    b.y = 0;
    return Vector3::Angle(a, b);
}

}  // namespace

// The ragdoll is held still (its head keeps looking ahead) while the player stands off to the
// side: only eyes that the dummy turns can look at the player.
TEST(ShippedEnemyEyes, EveryFightingDummyTurnsItsRagdollsEyesTowardsThePlayer) {
    support::GameHarness h(support::ShippedAssets(5));
    h.LoadStageWithEveryEnemy();
    const auto dummies = h.engine().FindObjectsOfType<game::DummyController>();
    ASSERT_EQ(dummies.size(), 3u);
    GameObject* player = h.engine().Find("Player");
    for (game::DummyController* d : dummies) {
        SCOPED_TRACE(d->gameObject()->transform().parent()->name());
        game::RagController* rc = d->rc.get();
        ASSERT_TRUE(rc);
        ASSERT_EQ(d->eyes.size(), 2u);
        for (auto& eye : d->eyes) {
            ASSERT_TRUE(eye);
            EXPECT_TRUE(eye->transform().IsChildOf(&rc->head->transform()));  // its own ragdoll's face
        }
    }
    // The roster's fat and banana enemies, still waiting off stage, look with their own eyes too.
    auto* select = h.engine().Find("EnemySelectManager")->GetComponent<game::EnemySelectManager>();
    for (auto [enemy, dummy] : {std::pair{select->fatEnemy, select->fatDummy}, {select->bananaEnemy, select->bananaDummy}}) {
        ASSERT_TRUE(enemy && dummy);
        auto* d = dummy->GetComponent<game::DummyController>();
        ASSERT_EQ(d->eyes.size(), 2u) << dummy->name();
        for (auto& eye : d->eyes)
            EXPECT_TRUE(eye && eye->transform().IsChildOf(&enemy->GetComponent<game::RagController>()->head->transform()));
    }
    for (game::DummyController* d : dummies) {
        game::RagController* rc = d->rc.get();
        rc->set_enabled(false);
        for (auto& body : rc->rigidbodies)
            if (body) body->isKinematic = true;
        if (auto* state = d->GetComponent<game::EnemyStateController>()) state->set_enabled(false);
        if (auto* move = d->GetComponent<game::MoveEnemy>()) move->set_enabled(false);
        d->isNear = true;
        d->isAttack = false;
        d->isInFight = true;
    }
    // Beside the middle enemy, level with the eyes, far from the way the heads look.
    const Vector3 head = dummies[1]->rc->head->position();
    player->transform().set_position(Vector3(head.x + 6, player->transform().position().y, head.z + 1));
    h.StepPhysics(80);
    for (game::DummyController* d : dummies) {
        SCOPED_TRACE(d->gameObject()->transform().parent()->name());
        const Transform& headT = d->rc->head->transform();
        for (auto& eye : d->eyes) {
            const Transform& e = eye->transform();
            const Vector3 toPlayer = player->transform().position() - e.position();
            EXPECT_LT(FlatAngle(e.forward(), toPlayer), 3.0f);
            EXPECT_GT(FlatAngle(headT.forward(), toPlayer), 30.0f);  // the head alone does not look there
        }
    }
}

// The stages with costume groups (city, park, water): whichever costume shows wears a fat or thin
// trunk. About one draw in twelve is the plain body, so a few may be unshaped, never most.
TEST(ShippedEnemyLooks, EveryVisibleCostumeGetsItsBodyShape) {
    for (int stage : {0, 1, 5}) {
        int visible = 0, shaped = 0;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            support::GameHarness h(support::ShippedAssets(seed));
            h.LoadStageWithEveryEnemy(stage);
            for (game::RagController* rc : VisibleEnemies(h)) {
                ++visible;
                auto* trunk = rc->skinMesh->GetComponent<SkinnedMeshRenderer>();
                shaped += trunk->GetBlendShapeWeight(0) + trunk->GetBlendShapeWeight(1) > 0;
            }
        }
        EXPECT_EQ(visible, 9) << "stage " << stage;
        EXPECT_GE(shaped, visible - 1) << "stage " << stage;
    }
}

// The park's fat costume comes through "NewCharaShape", the city's through "NewShape".
TEST(ShippedEnemyLooks, EachCostumeFlagSwapsInItsOwnStage) {
    struct Case { int stage; const char* newShape; const char* newCharaShape; int fat; };
    for (const Case& c : {Case{1, "Off", "On", 1}, Case{1, "On", "Off", 0}, Case{0, "On", "Off", 1}, Case{0, "Off", "On", 0}}) {
        support::GameHarness h(support::ShippedAssets(2));
        h.LoadScene("Boot");
        h.Step(3);
        h.prefs().SetString("NewShape", c.newShape);
        h.prefs().SetString("NewCharaShape", c.newCharaShape);
        h.prefs().SetString("StageChange", "Off");
        h.prefs().SetInt("stageLevel", c.stage);
        h.LoadScene("HandPhysics");
        h.Step(3);
        int fat = 0;
        const auto enemies = VisibleEnemies(h);
        for (game::RagController* rc : enemies) fat += rc->GetComponent<game::EnemyController>()->isFat == 1;
        EXPECT_EQ(enemies.size(), 3u) << c.stage << c.newShape;
        EXPECT_EQ(fat, c.fat) << "stage " << c.stage << " NewShape " << c.newShape;
    }
}

// In the eye's own space (a ball of radius 0.5 with the pupil's front at 0.55 on its forward
// axis), whatever scale the costume's death gives: a disc wider than the eye in front of the
// pupil, and the X in front of the disc.
TEST(ShippedEnemyLooks, DeadEyesCoverTheLivingEyesOnEveryCostume) {
    support::GameHarness h(support::ShippedAssets(2));
    h.LoadStageWithEveryEnemy();
    const auto enemies = VisibleEnemies(h);
    ASSERT_EQ(enemies.size(), 3u);
    std::set<int> costumes;
    for (game::RagController* rc : enemies) {
        auto* record = rc->GetComponent<game::EnemyController>();
        costumes.insert(record->isFat * 2 + record->isBanana);
        SCOPED_TRACE(rc->transform().parent()->name());
        ASSERT_EQ(rc->blackEyes.size(), 2u);
        for (auto& dead : rc->blackEyes) EXPECT_EQ(dead->transform().lossyScale(), Vector3::Zero());
        rc->DeadAction(rc->head->position());
        for (auto& dead : rc->blackEyes) {
            const Transform& eye = *dead->transform().parent();
            const Transform* lid = dead->transform().Find("Lid");
            ASSERT_TRUE(lid);
            auto inEye = [&](const Transform& t, Vector3 local) { return eye.InverseTransformPoint(t.TransformPoint(local)); };
            const Vector3 centre = inEye(*lid, Vector3::Zero());
            const float radius = (inEye(*lid, Vector3(0.5f, 0, 0)) - centre).magnitude();
            EXPECT_GT(centre.z, 0.55f);  // in front of the pupil
            EXPECT_GE(radius, 0.5f);     // and the eye's whole face
            EXPECT_LT(radius, 0.6f);
            for (const char* bar : {"Bar1", "Bar2"}) {
                const Transform* b = dead->transform().Find(bar);
                ASSERT_TRUE(b);
                EXPECT_GT(inEye(*b, Vector3::Zero()).z, centre.z) << bar;
                EXPECT_GT((inEye(*b, Vector3(0.5f, 0, 0)) - inEye(*b, Vector3::Zero())).magnitude(), 0.3f) << bar;
            }
        }
    }
    EXPECT_EQ(costumes, (std::set<int>{0, 1, 2}));  // normal, banana, fat
}

}  // namespace enemytest
