// The dummy's own behaviour with the shipped animator controllers: the melee cycle's blow, the
// rifle cycle's timing and facing window, the slide-back after a hit, and the touch move set.
#include <map>

#include <gtest/gtest.h>

#include "EnemyRig.h"
#include "enemy/behaviour/FighterAnimations.h"
#include "enemy/behaviour/RifeAnimations.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "player/PlayerController.h"
#include "player/PlayerHPController.h"

namespace enemytest {

using namespace platform;

class DummyCycle : public ::testing::Test {
protected:
    // Uses the shipped assets because SetUp loads the animator controllers from them.
    support::GameHarness h{support::ShippedAssets()};
    GameObject* player = nullptr;
    // Created in SetUp, after the player and the animation manager exist. Being declared after h,
    // it is also destroyed before the harness it was built on.
    std::unique_ptr<EnemyRig> rig;
    Animator* animator = nullptr;

    void SetUp() override {
        player = h.Create("Player");
        player->AddComponent<game::PlayerController>();
        // Ten units along +X, so a dummy at the origin that faces the player points along
        // Vector3::Right. The slide test also starts from this distance.
        player->transform().set_position(Vector3(10, 0, 0));
        GameObject* manager = h.Create("AnimationManager");
        // Each list holds a single controller, so a pick from it has one possible result: melee
        // from the first, rifle from the second.
        manager->AddComponent<game::FighterAnimations>()->animCons = {AnimatorController::Load("anim/enemy_melee.json")};
        manager->AddComponent<game::RifeAnimations>()->animCons = {AnimatorController::Load("anim/enemy_rifle.json")};
        rig = std::make_unique<EnemyRig>(h);
        animator = rig->dummyRoot->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(AnimatorController::Load("anim/enemy_initial.json"));
    }
    game::DummyController& d() { return *rig->dummy; }

    // Near leads to the melee set and far to the rifle set. The step in between lets the
    // components start before DetecedReaction chooses.
    void Fight(bool nearEnemy, bool farEnemy) {
        d().isNear = nearEnemy;
        d().isFar = farEnemy;
        h.StepPhysics(1);
        d().DetecedReaction();
    }
    // Steps one physics step at a time, counting the steps on which the rifle counter wrapped.
    int CountShots(int steps, const std::function<void(int)>& before = {}) {
        int shots = 0;
        for (int i = 0; i < steps; ++i) {
            if (before) before(i);
            // Read after the callback has run, so a counter that the callback itself brought to
            // zero is not taken for a shot.
            const int was = d().nowFireBuffer;
            h.StepPhysics(1);
            // A positive value followed by zero marks the wrap. This also holds for a reset from
            // another cause, so callers keep the dummy in its fight while counting.
            shots += was > 0 && d().nowFireBuffer == 0;
        }
        return shots;
    }
};

// Whatever the scene data says, the dummy's active bodies are kinematic once it runs.
TEST(DummyStart, MakesEveryActiveBodyOfTheDummyKinematic) {
    support::GameHarness h;
    EnemyRig rig(h);
    for (const char* f : EnemyRig::kFields) rig.twin(f)->isKinematic = false;
    // The inactive hand is the counter-example: its body has to stay non-kinematic.
    rig.twin("leftHand")->gameObject()->SetActive(false);
    h.StepPhysics(1);
    for (const char* f : EnemyRig::kFields) EXPECT_EQ(rig.twin(f)->isKinematic, std::string(f) != "leftHand") << f;
}

TEST_F(DummyCycle, MeleeLandsOneBlowPerCycle) {
    auto* health = player->AddComponent<game::PlayerHPController>();
    player->GetComponent<game::PlayerController>()->phc = health;
    Fight(true, false);
    EXPECT_TRUE(d().isInFight);
    EXPECT_EQ(d().preAnim, animator->runtimeAnimatorController());
    // Counted in seconds of the attack clip: 0.5 lies within its 1.2 s, so the blow lands once per
    // run of the clip.
    d().attackRange = 0.5f;
    d().isAttack = true;
    h.log().Clear();
    h.StepPhysics(600);  // five cycles of 120 steps
    EXPECT_EQ(h.log().Count("Damage!!"), 5);
    // Five blows of ten leave 50, so the player began with 100.
    EXPECT_EQ(health->hp, 50);  // ten a blow
    EXPECT_TRUE(h.log().Contains("Current Animation Time: "));
}

TEST_F(DummyCycle, MeleeClipShorterThanTheBlowNeverLandsOne) {
    Fight(true, false);
    d().attackRange = 2.0f;  // the attack clip is 1.2 s
    d().isAttack = true;
    h.log().Clear();
    // Three cycles of 120 steps, enough for a blow to show up if the clip could reach 2.0 s.
    h.StepPhysics(360);
    EXPECT_EQ(h.log().Count("Damage!!"), 0);
}

TEST_F(DummyCycle, MeleeWalksOnRequestButNotForASecondAfterAHit) {
    Fight(true, false);
    d().isMove = true;
    h.StepPhysics(1);
    EXPECT_TRUE(animator->GetBool("isWalk"));
    d().DamageBack();
    // 49 steps of 0.02 s are 0.98 s, just inside the second in which walking is refused.
    for (int step = 0; step < 49; ++step) {
        d().isMove = true;  // what the distance states keep asking
        h.StepPhysics(1);
        ASSERT_FALSE(animator->GetBool("isWalk")) << "step " << step;
    }
    // 1 s of 0.02 s steps, give or take the float rounding of the last one.
    for (int step = 0; step < 3; ++step) {
        d().isMove = true;
        h.StepPhysics(1);
    }
    EXPECT_TRUE(animator->GetBool("isWalk"));
}

TEST_F(DummyCycle, RifleFiresEveryCycleOfFireBufferPlusTen) {
    Fight(false, true);
    EXPECT_TRUE(animator->GetBool("isAim"));
    // 40 plus ten gives a cycle of 50 steps, so 500 steps hold ten shots.
    d().fireBuffer = 40;
    bool fireSeen = false;
    // The flag is collected over the whole run, since isFire may be down again when the last step
    // ends.
    const int shots = CountShots(500, [&](int) { fireSeen |= animator->GetBool("isFire"); });
    EXPECT_EQ(shots, 10);
    EXPECT_TRUE(fireSeen);
}

// The shot's recoil: an impulse of 100 against the dummy's forward on the two trunk parts and the
// head, on no other part.
TEST_F(DummyCycle, RifleShotKicksTheTrunkAndHeadBackByAnImpulseOfAHundred) {
    const char* parts[] = {"body", "body2", "head", "leftHand", "rightFoot"};
    // Heavy enough that the ragdoll's drive, which damps the kick, hardly shows in the momentum.
    for (const char* f : parts) rig->part(f)->mass = 20;
    Fight(false, true);
    d().fireBuffer = 40;
    std::map<std::string, Vector3> before;
    bool fired = false;
    // 120 steps cover two full cycles of 50, so a shot is due well before the limit.
    for (int i = 0; i < 120 && !fired; ++i) {
        // Momentum just before each step. Once the shot is seen, the map still holds the values
        // from before it, and the difference is the impulse: 100 on a mass of 20 changes the speed
        // by 5.
        for (const char* f : parts) before[f] = rig->part(f)->velocity() * rig->part(f)->mass;
        const int was = d().nowFireBuffer;
        h.StepPhysics(1);
        fired = was > 0 && d().nowFireBuffer == 0;
    }
    ASSERT_TRUE(fired);
    const Vector3 back = -rig->dummyRoot->transform().forward();
    for (const char* f : parts) {
        const Vector3 kick = rig->part(f)->velocity() * rig->part(f)->mass - before[f];
        const bool trunk = std::string(f) == "body" || std::string(f) == "body2" || std::string(f) == "head";
        EXPECT_NEAR(Vector3::Dot(kick, back), trunk ? 100 : 0, 5) << f;
        // What is left after removing the part along the recoil must be small, so the kick may not
        // push sideways.
        EXPECT_LT((kick - back * Vector3::Dot(kick, back)).magnitude(), 5) << f;
    }
}

TEST_F(DummyCycle, RifleFacesThePlayerOnlyInsideItsWindow) {
    Fight(false, true);
    d().fireBuffer = 31;  // 10 < n < 11: no step qualifies
    // Several whole cycles pass, yet the dummy still looks along its initial forward.
    CountShots(120);
    EXPECT_LT(Vector3::Angle(rig->dummyRoot->transform().forward(), Vector3::Forward()), 0.01f);

    // The longer buffer opens the window, and the dummy turns towards the player on the +X side.
    d().fireBuffer = 60;
    CountShots(80);
    EXPECT_LT(Vector3::Angle(rig->dummyRoot->transform().forward(), Vector3::Right()), 0.5f);
}

TEST_F(DummyCycle, RifleHitEveryCycleNeverFires) {
    Fight(false, true);
    d().fireBuffer = 40;
    // A hit on each 45th step comes before the 50-step cycle can finish, so the counter does not
    // reach its wrap.
    EXPECT_EQ(CountShots(400, [&](int i) { if (i % 45 == 44) d().DamageBack(); }), 0);
}

TEST_F(DummyCycle, RifleLeavingTheFightLowersItsGun) {
    Fight(false, true);
    d().fireBuffer = 40;
    // 45 steps are past the buffer of 40 but short of the wrap at 50, so the gun is still up and
    // firing when the fight ends.
    CountShots(45);
    EXPECT_TRUE(animator->GetBool("isFire"));
    d().isInFight = false;
    h.StepPhysics(1);
    EXPECT_FALSE(animator->GetBool("isAim"));
    EXPECT_FALSE(animator->GetBool("isFire"));
    EXPECT_EQ(d().nowFireBuffer, 0);
}

// A struck dummy slides 1.5 along the player's facing within 0.05 s; 0.075 s later the player
// is pushed along it too, the nearer the harder, but only between 5 and 15 away.
TEST_F(DummyCycle, DamageBackSlidesTheDummyAndPushesThePlayerOnlyAtMidRange) {
    d().cc = rig->dummyRoot->AddComponent<CharacterController>();
    auto* pc = player->GetComponent<game::PlayerController>();
    pc->cc = player->AddComponent<CharacterController>();
    h.StepPhysics(1);
    // Drops the height, so that vertical movement of the controllers does not enter the distances.
    auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    struct Case { float playerX; float push; };
    // At 10 away the push is 5/15 of 1.5, times 1.05, which is 0.525. At 3 the player is closer
    // than 5 and stays put, while the dummy slides its 1.5 in both cases.
    for (const Case& c : {Case{10, (15 - 10) / 15.0f * 1.5f * 1.05f}, Case{3, 0}}) {
        SCOPED_TRACE(c.playerX);
        player->transform().set_position(Vector3(c.playerX, 0, 0));
        rig->dummyRoot->transform().set_position(Vector3::Zero());
        const Vector3 facing = player->transform().forward();
        h.log().Clear();
        d().DamageBack();
        // Longer than the 0.05 s slide and the 0.075 s wait together, 0.125 s, so both movements
        // are finished.
        h.StepSeconds(0.2);
        EXPECT_NEAR(Vector3::Distance(flat(rig->dummyRoot->transform().position()), facing * 1.5f), 0, 0.02f);
        EXPECT_NEAR(Vector3::Distance(flat(player->transform().position()), Vector3(c.playerX, 0, 0) + facing * c.push),
                    0, 0.02f);
        EXPECT_TRUE(h.log().Contains("DamageBack"));
    }
}

TEST_F(DummyCycle, AttackPositionMarksTheAttackingSide) {
    h.StepPhysics(1);
    auto mark = [&](const char* field) { return rig->part(field)->GetComponent<game::HitDetectionController>()->isAttaackPos; };
    // 6 and -1 lie outside the known positions and must change nothing.
    d().EnemyAttackPosition(6);
    d().EnemyAttackPosition(-1);
    EXPECT_EQ(rig->rag->isSlowMotionAttack, 0);
    d().EnemyAttackPosition(1);
    for (const char* f : {"leftArm", "leftForeArm", "leftHand"}) EXPECT_EQ(mark(f), 1) << f;
    for (const char* f : {"rightArm", "rightForeArm", "rightHand"}) EXPECT_EQ(mark(f), 0) << f;
    EXPECT_EQ(d().attackDire, 1);
    EXPECT_EQ(rig->rag->isSlowMotionAttack, 1);
    // Switching to the right side also has to clear the left marks, or both hands would count as
    // attacking.
    d().EnemyAttackPosition(4);
    EXPECT_EQ(mark("rightHand"), 1);
    EXPECT_EQ(mark("leftHand"), 0);
    EXPECT_EQ(d().attackDire, -1);
}

TEST_F(DummyCycle, TouchPlaysOneOfFourPunchesEvenly) {
    // The touch moves are tested with isEnemy at 0 and an animator controller that has the four
    // punch flags.
    d().isEnemy = 0;
    animator->set_runtimeAnimatorController(AnimatorController::Load("anim/enemy_strikes.json"));
    h.StepPhysics(1);
    std::map<std::string, int> seen;
    const char* moves[] = {"isRightStraight", "isLeftHook", "isRightHook", "isLeftStraight"};
    for (int i = 0; i < 120; ++i) {
        h.Touch(0, TouchPhase::Began, 100, 100);
        h.Step();
        int up = 0;
        for (const char* m : moves)
            if (animator->GetBool(m)) ++seen[m], ++up;
        ASSERT_EQ(up, 1);
        // Ends the touch, so the next round's Began is a new one.
        h.Touch(0, TouchPhase::Ended, 100, 100);
        h.StepSeconds(0.55);  // the reset clears every move bool
        for (const char* m : moves) ASSERT_FALSE(animator->GetBool(m));
    }
    // Even odds over 120 touches give about 30 of each punch; more than 15 leaves room for chance
    // but catches one that is rarely picked.
    for (const char* m : moves) EXPECT_GT(seen[m], 15) << m;
}

}  // namespace enemytest
