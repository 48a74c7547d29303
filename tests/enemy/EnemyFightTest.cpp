// What the enemy does on its own account around the player: the distance states that start the
// melee and rifle cycles, the four movement patterns, the dummy's removal at death, and the root
// pinned to its dummy.
#include <gtest/gtest.h>

#include "EnemyRig.h"
#include "enemy/behaviour/EnemyController.h"
#include "enemy/behaviour/EnemyLinkController.h"
#include "enemy/behaviour/EnemyStateController.h"
#include "enemy/behaviour/FarFireManager.h"
#include "enemy/behaviour/FighterAnimations.h"
#include "enemy/behaviour/MoveEnemy.h"
#include "enemy/behaviour/NearAttackManager.h"
#include "enemy/behaviour/RifeAnimations.h"
#include "platform/anim/Animator.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"

namespace enemytest {

using namespace platform;

class EnemyFight : public ::testing::Test {
protected:
    // Declared before rig, so at the end of a test the rig is destroyed first, while the harness
    // whose objects it points to still exists.
    std::unique_ptr<support::GameHarness> h;
    // This and the other raw pointers refer to objects in the current harness's scene. SetUp
    // replaces them all, so a pointer taken before a repeated SetUp must not be used after it.
    GameObject* player = nullptr;
    game::DetectionCube* sensor = nullptr;
    std::unique_ptr<EnemyRig> rig;
    Animator* animator = nullptr;

    // A fresh scene; table tests call it again for every case.
    void SetUp() override {
        // The old rig goes before the old harness, for the same reason as the member order, and
        // both are gone before a new scene is built.
        rig.reset();
        h.reset();
        h = std::make_unique<support::GameHarness>(support::ShippedAssets());
        player = h->Create("Player");
        auto* pc = player->AddComponent<game::PlayerController>();
        sensor = h->Create("Sensor", &player->transform())->AddComponent<game::DetectionCube>();
        pc->dc = sensor;
        // 100 units is beyond the widest radius used below, 13, so nothing reacts to the player
        // until a test moves it closer.
        MovePlayer(100);
        GameObject* manager = h->Create("AnimationManager");
        manager->AddComponent<game::FighterAnimations>()->animCons = {AnimatorController::Load("anim/enemy_melee.json")};
        manager->AddComponent<game::RifeAnimations>()->animCons = {AnimatorController::Load("anim/enemy_rifle.json")};
        h->Add<game::NearAttackManager>("NearAttackManager")->attackRange = {0.5f};
        // The rifle test expects this 60 to turn up in the dummy's own fireBuffer.
        h->Add<game::FarFireManager>("FarFireManager")->fireBuffer = {60};
        rig = std::make_unique<EnemyRig>(*h);
        animator = rig->dummyRoot->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(AnimatorController::Load("anim/enemy_initial_inplace.json"));
        auto* record = rig->root->AddComponent<game::EnemyController>();
        // The engaged-patrol test hands this same part to the sensor as the thing detected.
        record->core = rig->part("body2")->gameObject();
        rig->rag->ec = record;
    }
    // The player on the dummy's +z axis, `d` units from it.
    void MovePlayer(float d) { player->transform().set_position(Vector3(0, 0, d)); }
    game::DummyController& d() { return *rig->dummy; }
    // Adds the component that turns the player's distance into the dummy's fight flags. It is not
    // part of SetUp because the movement tests run without it; a test calls either this or Moves,
    // not both.
    game::EnemyStateController* States(bool nearEnemy, bool farEnemy) {
        animator->applyRootMotion = false;  // the distances stay where the test puts them
        auto* s = rig->dummyRoot->AddComponent<game::EnemyStateController>();
        s->isNear = nearEnemy;
        s->isFar = farEnemy;
        return s;
    }
    // The tests below use type 0 for the patrol, 1 for the flight, 2 for the approach and 3 for
    // the wandering.
    game::MoveEnemy* Moves(int type) {
        animator->applyRootMotion = true;  // the in-place clips must add nothing of their own
        // The CharacterController goes on first, so it is already there whenever MoveEnemy looks
        // for it.
        auto* cc = rig->dummyRoot->AddComponent<CharacterController>();
        cc->radius = 0.1f;
        cc->height = 0.4f;
        auto* m = rig->dummyRoot->AddComponent<game::MoveEnemy>();
        m->moveType = type;
        m->enemyCon = rig->root->GetComponent<game::EnemyController>();
        return m;
    }
    Vector3 dummyAt() { return rig->dummyRoot->transform().position(); }
    // In degrees. A heading a hair below 0 may read as 359.99, so the tests compare yaws through
    // Mathf::DeltaAngle and not by plain subtraction.
    float dummyYaw() { return rig->dummyRoot->transform().eulerAngles().y; }
};

// ---------------------------------------------------------------- distance states

TEST_F(EnemyFight, MeleeDecidesOnTheTwentySecondStepInsideSixUnits) {
    auto* s = States(true, false);
    MovePlayer(5);
    // Detection and entering the fight come during the pause; only the choice between moving and
    // attacking waits for step 22.
    h->StepPhysics(21);
    EXPECT_TRUE(s->isDetected);
    EXPECT_TRUE(d().isInFight);
    EXPECT_FALSE(d().isMove);
    h->StepPhysics(1);
    EXPECT_TRUE(d().isMove);
    EXPECT_FALSE(d().isAttack);

    // Leaving the move radius before the pause is over starts the pause again.
    MovePlayer(7);
    // Seven units is outside the move radius but still inside the detection radius. One step there
    // drops isMove, and the checks that follow need the full 21 + 1 steps again.
    h->StepPhysics(1);
    EXPECT_FALSE(d().isMove);
    MovePlayer(5);
    h->StepPhysics(21);
    EXPECT_FALSE(d().isMove);
    h->StepPhysics(1);
    EXPECT_TRUE(d().isMove);
}

TEST_F(EnemyFight, MeleeThresholdsAtTwoSixAndEight) {
    struct Case {
        float d;
        bool detected, move, attack;
    };
    // The distances sit 0.1 either side of each threshold: below 2 the enemy attacks, from 2 to 6
    // it moves, from 6 to 8 it is only in the fight, and beyond 8 it notices nothing.
    for (Case c : {Case{1.9f, true, false, true}, Case{2.1f, true, true, false}, Case{5.9f, true, true, false},
                   Case{6.1f, true, false, false}, Case{7.9f, true, false, false}, Case{8.1f, false, false, false}}) {
        SetUp();
        auto* s = States(true, false);
        MovePlayer(c.d);
        // 30 steps is past the 22-step pause, so a flag that is still false is down to the
        // distance and not to waiting.
        h->StepPhysics(30);
        EXPECT_EQ(s->isDetected, c.detected) << c.d;
        EXPECT_EQ(d().isInFight, c.detected) << c.d;
        EXPECT_EQ(d().isMove, c.move) << c.d;
        EXPECT_EQ(d().isAttack, c.attack) << c.d;
    }
}

TEST_F(EnemyFight, AMeleeAttackOutlastsThePlayersRetreat) {
    auto* s = States(true, false);
    MovePlayer(1.5f);
    h->StepPhysics(30);
    ASSERT_TRUE(d().isAttack);
    // Seven units would cancel a move, and nine is beyond detection altogether. Neither ends an
    // attack that has begun, and the attack also keeps isInFight set after isDetected has dropped.
    MovePlayer(7);
    h->StepPhysics(60);
    EXPECT_TRUE(d().isAttack);
    MovePlayer(9);
    h->StepPhysics(5);
    EXPECT_FALSE(s->isDetected);
    EXPECT_TRUE(d().isInFight);
    EXPECT_TRUE(d().isAttack);
}

TEST_F(EnemyFight, RifleFightsExactlyWhileThePlayerIsInsideEightUnits) {
    auto* s = States(false, true);
    MovePlayer(7.9f);
    h->StepPhysics(2);
    EXPECT_TRUE(d().isInFight);
    EXPECT_EQ(d().fireBuffer, 60);
    EXPECT_TRUE(animator->GetBool("isAim"));
    // Exactly 8 already counts as outside. Unlike the melee enemy, the rifle enemy leaves and
    // rejoins the fight within a single step, with no pause.
    MovePlayer(8);
    h->StepPhysics(1);
    EXPECT_FALSE(s->isDetected);
    EXPECT_FALSE(d().isInFight);
    MovePlayer(3);
    h->StepPhysics(1);
    EXPECT_TRUE(d().isInFight);
}

TEST_F(EnemyFight, MissingHoldersAreWarnedOnceAndLeaveTheEnemyOutOfTheFight) {
    h->engine().Find("NearAttackManager")->SetActive(false);
    Destroy(h->engine().Find("NearAttackManager"));
    h->Step();
    // Added only once the holder is gone, so the component cannot have picked it up earlier.
    States(true, false);
    MovePlayer(3);
    h->StepPhysics(30);
    EXPECT_FALSE(d().isInFight);
    // The count is 1 after 30 steps in range, so the warning is not repeated on each step.
    EXPECT_EQ(h->log().Count("no \"NearAttackManager\""), 1);
}

// ---------------------------------------------------------------- movement patterns

TEST_F(EnemyFight, PatrolWalksTwoAndAHalfUnitsASecondAndTurnsBackEvery130Steps) {
    auto* m = Moves(0);
    const Vector3 from = dummyAt();
    h->StepPhysics(10);
    EXPECT_LT(Vector3::Distance(dummyAt(), from), 1e-4f);  // the first ten steps are idle
    h->StepPhysics(50);
    EXPECT_NEAR(dummyAt().z - from.z, 2.5f, 1e-3f);
    EXPECT_NEAR(dummyAt().x - from.x, 0, 1e-3f);
    // 10 idle steps, then 50 and 79 moving ones: this is the 129th moving step, one short of the
    // turn.
    h->StepPhysics(79);
    EXPECT_NEAR(Mathf::DeltaAngle(dummyYaw(), 0), 0, 0.01f);
    h->StepPhysics(1);  // the 130th moving step turns it round once, not twice
    EXPECT_NEAR(Mathf::DeltaAngle(dummyYaw(), 180), 0, 0.01f);
    EXPECT_EQ(m->isOrikaesi, 1);
    EXPECT_TRUE(animator->GetBool("isOrikaesi"));
    const Vector3 turned = dummyAt();
    // The way back has no idle steps: these 50 cover 2.5 units at once, and with the next 80 they
    // make the 130 that bring the second turn.
    h->StepPhysics(50);
    EXPECT_NEAR(dummyAt().z - turned.z, -2.5f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(dummyYaw(), 180), 0, 0.5f);  // the turn-back clip adds no turn
    h->StepPhysics(80);
    EXPECT_NEAR(Mathf::DeltaAngle(dummyYaw(), 0), 0, 0.01f);
    EXPECT_EQ(m->isOrikaesi, 0);
}

TEST_F(EnemyFight, AnEngagedPatrolStandsStill) {
    Moves(0);
    // Detection is set by hand on the sensor, so this test does not depend on where the player
    // stands.
    sensor->isDetected = 1;
    sensor->detectionPosition = rig->part("body2")->gameObject();
    // Eleven steps take the patrol past its ten idle ones; standing still after that comes from
    // being engaged and not from the idle start.
    h->StepPhysics(11);
    const Vector3 at = dummyAt();
    h->StepPhysics(50);
    EXPECT_LT(Vector3::Distance(dummyAt(), at), 1e-4f);
}

TEST_F(EnemyFight, FleeRunsToItsTargetAndStops) {
    auto* m = Moves(1);
    // Equal minimum and maximum leave a random draw only one result, so the target is exactly (4,
    // -3).
    m->minX = m->maxX = 4;
    m->minZ = m->maxZ = -3;
    MovePlayer(6);
    h->StepPhysics(5);
    EXPECT_EQ(m->movePhase, 0);
    EXPECT_NEAR(Mathf::DeltaAngle(dummyYaw(), 0), 0, 0.5f);  // faces the player while waiting
    MovePlayer(4.9f);
    h->StepPhysics(1);
    ASSERT_EQ(m->movePhase, 1);
    EXPECT_NEAR(dummyAt().magnitude(), 0.1f, 1e-3f);  // 5 units a second
    // The target is 5 units from the origin and 60 steps at 0.1 cover 6, so the run has time to
    // finish and reach phase 2.
    h->StepPhysics(60);
    EXPECT_EQ(m->movePhase, 2);
    EXPECT_LT(Vector3::Distance(Vector3(dummyAt().x, 0, dummyAt().z), Vector3(4, 0, -3)), 0.5f);
    EXPECT_TRUE(animator->GetBool("isReaction"));
    const Vector3 at = dummyAt();
    h->StepPhysics(20);
    EXPECT_LT(Vector3::Distance(dummyAt(), at), 1e-4f);
}

TEST_F(EnemyFight, ApproachStartsInsideItsRadiusAndStopsTwoUnitsShort) {
    // Anger widens the starting radius from 7.5 to 13 units; the walking speed and the stopping
    // distance are expected to be the same in both passes.
    for (int angry : {0, 1}) {
        SetUp();
        auto* m = Moves(2);
        m->isAngry = angry;
        const float radius = angry == 0 ? 7.5f : 13.0f;
        MovePlayer(radius + 0.1f);
        h->StepPhysics(10);
        EXPECT_EQ(m->movePhase, 0) << angry;
        MovePlayer(radius - 0.1f);
        h->StepPhysics(1);
        EXPECT_EQ(m->movePhase, 1) << angry;
        EXPECT_LT(dummyAt().magnitude(), 1e-4f);  // the walk begins on the next step
        h->StepPhysics(50);
        EXPECT_NEAR(dummyAt().z, 2.5f, 0.01f) << angry;  // 2.5 units a second, nothing more
        EXPECT_TRUE(animator->GetBool("isWalk"));
        EXPECT_LT(Quaternion::Angle(rig->root->transform().rotation(), rig->dummyRoot->transform().rotation()), 0.01f);
        // From 12.9 units away the walk is 10.9 units, and 400 steps at 0.05 allow 20, so even the
        // longer approach is over by now.
        h->StepPhysics(400);
        EXPECT_EQ(m->movePhase, 2) << angry;
        // The tolerance of 0.06 is just over one 0.05 step, since the walk can stop up to a step
        // past the exact distance.
        EXPECT_NEAR(player->transform().position().z - dummyAt().z, 2, 0.06f) << angry;
    }
}

TEST_F(EnemyFight, WanderTurnsBackWhileOutsideItsBoundsAndDrawsNewHeadings) {
    auto* m = Moves(3);
    // The dummy starts at x 0, outside the range 1 to 5, so the turning back is exercised from the
    // first step.
    m->minX = 1;
    m->maxX = 5;
    h->StepPhysics(1);
    EXPECT_GE(m->zombieBuffer, 300);
    EXPECT_LE(m->zombieBuffer, 479);
    const float yaw = dummyYaw();
    h->StepPhysics(1);  // still at x = 0: turned again
    // A half turn may come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(Mathf::DeltaAngle(dummyYaw(), yaw)), 180, 0.01f);
    rig->dummyRoot->transform().set_position(Vector3(3, 0, 0));
    const float inside = dummyYaw();
    // A count of 1 shows both sides of the limit: the next step takes it to 0 and keeps the
    // heading, and only the one after that goes below zero and draws anew.
    m->zombieBuffer = 1;
    h->StepPhysics(1);
    EXPECT_EQ(m->zombieBuffer, 0);
    EXPECT_NEAR(Mathf::DeltaAngle(dummyYaw(), inside), 0, 0.01f);
    h->StepPhysics(1);  // below zero: a new heading and a new count
    EXPECT_GE(m->zombieBuffer, 300);
    EXPECT_LE(m->zombieBuffer, 479);
}

TEST_F(EnemyFight, TheDummyGoesWhenItsEnemyDiesWhateverTheFlags) {
    for (const std::string flag : {"On", "Off"}) {
        SetUp();
        h->prefs().SetString("MoveEnemy", flag);
        Moves(0);
        h->StepPhysics(3);
        // Death is set directly on the ragdoll. One physics step lets it be noticed, and the frame
        // after it lets a deferred removal finish before Find looks for the dummy.
        rig->rag->isDead = 1;
        h->StepPhysics(1);
        h->Step();
        EXPECT_FALSE(h->engine().Find("Dummy")) << flag;
    }
}

TEST_F(EnemyFight, MoveEnemyWithoutItsEnemyIsWarnedOnce) {
    auto* m = Moves(0);
    // Cleared before the first step, so the component never runs with its enemy set.
    m->enemyCon = nullptr;
    h->StepPhysics(30);
    EXPECT_EQ(h->log().Count("MoveEnemy has no enemyCon"), 1);
    // A working patrol would have covered 20 moving steps by now, about one unit, so staying at
    // the origin shows that the movement is skipped.
    EXPECT_LT(dummyAt().magnitude(), 1e-4f);
}

// ---------------------------------------------------------------- link

TEST_F(EnemyFight, TheRootIsPinnedToItsDummyUnlessAnAttackHoldsIt) {
    h->prefs().SetString("EnemyAttack", "On");
    auto* link = rig->root->AddComponent<game::EnemyLinkController>();
    link->dummy = rig->dummyRoot;
    h->StepPhysics(1);
    rig->dummyRoot->transform().set_position(Vector3(1, 0, 2));
    h->StepPhysics(1);
    EXPECT_LT(Vector3::Distance(rig->root->transform().position(), Vector3(1, 0, 2)), 1e-5f);
    // Any non-zero counter should hold the root: the dummy moves on to (-1, 0, 0) while the root
    // must stay at (1, 0, 2).
    d().attackTimeCounter = 3;
    rig->dummyRoot->transform().set_position(Vector3(-1, 0, 0));
    h->StepPhysics(1);
    EXPECT_LT(Vector3::Distance(rig->root->transform().position(), Vector3(1, 0, 2)), 1e-5f);
    EXPECT_TRUE(h->log().Contains("dummyController.attackTimeCounter!=0"));
    d().attackTimeCounter = 0;
    // With the counter back at 0 the root catches up in a single step, without easing, as the
    // tight tolerance requires.
    h->StepPhysics(1);
    EXPECT_LT(Vector3::Distance(rig->root->transform().position(), Vector3(-1, 0, 0)), 1e-5f);
}

}  // namespace enemytest
