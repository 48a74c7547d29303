// What the shipped enemy groups bring to a stage beyond their behaviour: eyes the dummy turns
// towards the player.
#include <cmath>

#include <gtest/gtest.h>

#include "enemy/behaviour/DummyController.h"
#include "enemy/behaviour/EnemyStateController.h"
#include "enemy/behaviour/MoveEnemy.h"
#include "enemy/ragdoll/RagController.h"
#include "stage/EnemySelectManager.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;

namespace {

// The first stage with every enemy of its template playing ("StageChange" "Off").
void LoadFirstStageWithEveryEnemy(support::GameHarness& h) {
    h.LoadScene("Boot");
    h.Step(3);
    h.prefs().SetString("StageChange", "Off");
    h.LoadScene("HandPhysics");
    h.Step(3);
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
    LoadFirstStageWithEveryEnemy(h);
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

}  // namespace enemytest
