// The ragdoll's per-step loop: the physics mode forced on every step, freeze and release, the
// delayed re-activation, the damage window, the reaction, and a dead ragdoll whose dummy is gone.
#include <gtest/gtest.h>

#include "EnemyRig.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "platform/anim/Animator.h"

namespace enemytest {

using namespace platform;

// Parse builds a fresh asset on each call, so two controllers with the same content still compare
// unequal as pointers. The tests below depend on that to tell which controller an animator holds.
// The one parameter, isReaction, is what ReactionAnim sets.
std::shared_ptr<AnimatorController> OneStateController(const std::string& name) {
    return AnimatorController::Parse(
        R"({"parameters": [{"name": "isReaction", "type": "bool"}], "states": [{"name": "Idle"}]})", name);
}

// Each test works on a complete rig and advances it by whole physics steps. SetUp runs one step
// first, so the ragdoll's loop has already applied its mode once when a test body starts, and all
// step counts in the tests begin after that step.
class RagLoop : public ::testing::Test {
protected:
    support::GameHarness h;
    // Built from h, so it has to stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    EnemyRig rig{h};
    void SetUp() override { h.StepPhysics(1); }
};

TEST_F(RagLoop, ModeIsForcedOnEveryStep) {
    EXPECT_TRUE(rig.noneKinematic());
    rig.part("head")->isKinematic = true;  // anything else touching a part between steps...
    h.StepPhysics(1);
    EXPECT_TRUE(rig.noneKinematic());      // ...is undone by the next step

    // Both directions are covered: with isRagdoll false the loop makes every part kinematic, and a
    // part released by hand is caught again one step later.
    rig.rag->isRagdoll = false;
    h.StepPhysics(1);
    EXPECT_TRUE(rig.allKinematic());
    rig.part("leftHand")->isKinematic = false;
    h.StepPhysics(1);
    EXPECT_TRUE(rig.allKinematic());

    // The left foot is still kinematic from the phase above. Staying so while the right foot is
    // freed shows that the loop passes over listed parts, leaving them in whatever mode they were
    // in.
    rig.rag->ignoreRigidbodies.emplace_back(rig.part("leftFoot"));
    rig.rag->isRagdoll = true;
    h.StepPhysics(1);
    EXPECT_TRUE(rig.part("leftFoot")->isKinematic);
    EXPECT_FALSE(rig.part("rightFoot")->isKinematic);
}

TEST_F(RagLoop, FreezeHoldsEverythingUntilReleased) {
    // A non-zero velocity beforehand makes the zero after ForceFreeze meaningful. The freeze acts
    // inside the call, with no step needed.
    rig.part("body")->set_velocity(Vector3(1, 2, 3));
    rig.rag->ForceFreeze();
    EXPECT_TRUE(rig.allKinematic());
    EXPECT_EQ(rig.part("body")->velocity(), Vector3::Zero());
    EXPECT_EQ(rig.rag->freezeBuffer, 1);

    // While frozen the loop neither switches modes nor drives.
    rig.part("leftLeg")->isKinematic = false;
    const Vector3 legAt = rig.part("leftLeg")->position();
    // Moving the twin one unit away gives the drive something to chase. If the loop still drove
    // while frozen, the leg would leave legAt during the five steps.
    rig.twin("leftLeg")->set_position(legAt + Vector3(1, 0, 0));
    h.StepPhysics(5);
    EXPECT_FALSE(rig.part("leftLeg")->isKinematic);
    EXPECT_TRUE(rig.part("head")->isKinematic);
    EXPECT_NEAR(Vector3::Distance(rig.part("leftLeg")->position(), legAt), 0, 1e-4f);

    rig.rag->ReleaseFreeze();
    EXPECT_TRUE(rig.noneKinematic());
    EXPECT_EQ(rig.rag->freezeBuffer, 0);
    // The twin is still one unit off, so the first step after the release already pulls the leg
    // 0.8 of the way, leaving 0.2.
    h.StepPhysics(1);
    EXPECT_NEAR(Vector3::Distance(rig.part("leftLeg")->position(), legAt), 0.8f, 1e-3f);
}

TEST_F(RagLoop, DelayedActivationTurnsPhysicalNineStepsLater) {
    // Cleared by hand so that the true read at the end can only come from the delayed activation.
    rig.rag->isActiveRagdoll = false;
    rig.rag->DeactivateAndActivateRagdoll();
    EXPECT_TRUE(rig.allKinematic());
    for (int step = 1; step <= 8; ++step) {
        h.StepPhysics(1);
        EXPECT_TRUE(rig.allKinematic()) << "step " << step;
        EXPECT_FALSE(rig.rag->isActiveRagdoll);
    }
    // The ninth step frees the parts, sets isActiveRagdoll and returns activateBuffer to 0, all in
    // the same step.
    h.StepPhysics(1);
    EXPECT_TRUE(rig.noneKinematic());
    EXPECT_TRUE(rig.rag->isActiveRagdoll);
    EXPECT_EQ(rig.rag->activateBuffer, 0);
}

TEST_F(RagLoop, DamageWindowAndEyesCloseOnTheirSteps) {
    auto restore = OneStateController("restore");
    auto other = OneStateController("other");
    auto* animator = rig.dummyRoot->AddComponent<Animator>();
    rig.dummy->animCon = animator;
    // preAnim is the controller put back when the damage window closes. The animator starts on a
    // different one, so the swap can be seen.
    rig.dummy->preAnim = restore;
    animator->set_runtimeAnimatorController(other);

    rig.rag->damageBuffer = 1;  // as a counted hit leaves it
    rig.rag->eyesBuffer = 1;
    // A rifle enemy in its fight, whose own cycle counts on every step.
    rig.dummy->isFar = true;
    rig.dummy->isInFight = true;
    rig.dummy->fireBuffer = 1000;
    // Starting from 7 makes the later 0 proof of a reset. Plain counting would give 7 + 28 = 35,
    // far below fireBuffer.
    rig.dummy->nowFireBuffer = 7;
    h.StepPhysics(28);
    EXPECT_EQ(rig.rag->damageBuffer, 29);
    EXPECT_EQ(rig.dummy->nowFireBuffer, 0);  // a damaged rifle enemy's cycle is held at its start
    EXPECT_EQ(animator->runtimeAnimatorController(), other);
    // The count goes from 29 to damageBufferMax, which is 30, and the window closes in that same
    // step: the buffer returns to 0 and preAnim is restored.
    h.StepPhysics(1);
    EXPECT_EQ(rig.rag->damageBuffer, 0);
    EXPECT_EQ(animator->runtimeAnimatorController(), restore);
    EXPECT_EQ(rig.rag->eyesBuffer, 30);
    h.StepPhysics(14);
    EXPECT_EQ(rig.rag->eyesBuffer, 44);
    // The eyes keep a longer count of their own: 1 + 44 steps makes 45, where it drops to 0.
    h.StepPhysics(1);  // the 44th step after the hit
    EXPECT_EQ(rig.rag->eyesBuffer, 0);
}

TEST_F(RagLoop, ReactionOnceGrowsOnceAndNeverWithCharaAngleOn) {
    auto* animator = rig.dummyRoot->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(OneStateController("reaction"));
    rig.dummy->animCon = animator;
    rig.rag->isReaction = 1;
    rig.rag->isBigger = 1;
    rig.rag->ReactionAnim();
    EXPECT_EQ(rig.rag->triggerReaction, 1);
    EXPECT_TRUE(animator->GetBool("isReaction"));
    EXPECT_EQ(rig.root->transform().localScale(), Vector3::One() * 1.4f);
    EXPECT_EQ(rig.dummyRoot->transform().localScale(), Vector3::One() * 1.4f);
    // Clearing the latch lets the reaction be asked for again. The scale must stay at 1.4 and not
    // compound to 1.4 * 1.4 = 1.96.
    rig.rag->triggerReaction = 0;
    rig.rag->ReactionAnim();
    EXPECT_EQ(rig.root->transform().localScale(), Vector3::One() * 1.4f);

    rig.rag->triggerReaction = 0;
    rig.rag->CharaAngle = "On";
    rig.rag->ReactionAnim();
    EXPECT_EQ(rig.rag->triggerReaction, 0);
}

TEST_F(RagLoop, AngerRunsFivePassesUnlessEnemiesAttack) {
    auto angry = AnimatorController::Parse(
        R"({"parameters": [{"name": "isAngry", "type": "bool"}], "states": [{"name": "Idle"}]})", "angry");
    auto* animator = rig.dummyRoot->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(OneStateController("idle"));
    rig.dummy->animCon = animator;
    rig.dummy->angry = angry;
    // Counts rising edges of isAngry, so a pulse seen in several samples counts once. The 0.05 s
    // sampling has to stay shorter than the 0.25 s pulse, or passes would be missed.
    auto countPasses = [&](double seconds) {
        int passes = 0;
        bool was = false;
        for (double t = 0; t < seconds; t += 0.05) {
            h.StepSeconds(0.05);
            const bool now = animator->GetBool("isAngry");
            passes += now && !was;
            was = now;
        }
        return passes;
    };
    rig.rag->GetsAngry();
    EXPECT_EQ(animator->runtimeAnimatorController(), angry);
    EXPECT_EQ(rig.rag->triggerReaction, 1);
    // Pulses rise at about 1, 5, 9, 13 and 17 s. A sixth would rise at 21 s, still inside the 22
    // s, so the count also proves that the passes stop.
    EXPECT_EQ(countPasses(22), 5);  // 1 s wait, 0.25 s angry, 0.75 s, then 2 s: 4 s a pass
    rig.rag->GetsAngry();            // once only
    // A restarted run would raise isAngry after its 1 s wait, well within these 5 s.
    EXPECT_EQ(countPasses(5), 0);
}

TEST_F(RagLoop, AngerEndsAtOnceWhenEnemiesAttack) {
    auto* animator = rig.dummyRoot->AddComponent<Animator>();
    rig.dummy->animCon = animator;
    rig.dummy->angry = AnimatorController::Parse(
        R"({"parameters": [{"name": "isAngry", "type": "bool"}], "states": [{"name": "Idle"}]})", "angry");
    rig.rag->EnemyAttack = "On";
    rig.rag->GetsAngry();
    // The call itself still marks the enemy angry and swaps the controller, even with EnemyAttack
    // on.
    EXPECT_EQ(rig.rag->isAngry, 1);
    EXPECT_EQ(animator->runtimeAnimatorController(), rig.dummy->angry);
    h.StepSeconds(3);
    EXPECT_FALSE(animator->GetBool("isAngry"));
}

TEST_F(RagLoop, ReactingDummyTurnsTowardsThePlayer) {
    GameObject* player = h.Create("Player");
    player->set_tag("Player");
    player->transform().set_position(Vector3(10, 0, 0));
    // isReaction is left untouched here, so triggerReaction reaching 1 comes from this flag.
    rig.rag->isSlowMotionAttack = 1;  // an attack forces the reaction
    h.StepPhysics(60);
    EXPECT_EQ(rig.rag->triggerReaction, 1);
    EXPECT_LT(Vector3::Angle(rig.dummyRoot->transform().forward(), Vector3::Right()), 2.0f);
}

TEST_F(RagLoop, DeadRagdollKeepsCountingAndSkipsItsDummyOnceGone) {
    rig.rag->isDead = 1;
    rig.rag->isRagdoll = false;
    rig.rag->damageBuffer = 1;
    rig.rag->deadBuffer = 1;
    rig.part("head")->isKinematic = true;
    h.StepPhysics(1);
    EXPECT_TRUE(rig.rag->isRagdoll);
    EXPECT_EQ(rig.rag->damageBuffer, 2);
    EXPECT_TRUE(rig.part("head")->isKinematic);  // no more mode forcing

    Destroy(rig.dummyRoot);
    // damageBuffer goes from 2 to 30 on the 28th of these steps and resets without a dummy.
    // deadBuffer has no such end here: 1 + 1 + 40 = 42.
    h.StepPhysics(40);  // the damage window ends with no dummy to restore
    EXPECT_EQ(rig.rag->damageBuffer, 0);
    EXPECT_FALSE(rig.rag->dc);
    EXPECT_EQ(rig.rag->deadBuffer, 42);
}

// Moving and shaking both need the dummy, so the root must stay put, yet the loop itself goes on:
// the mode is still forced and isShake counts 1 + 30 = 31.
TEST_F(RagLoop, LivingRagdollWithoutItsDummyStandsStill) {
    rig.rag->isMoveTo = 1;
    rig.rag->isShake = 1;
    Destroy(rig.dummyRoot);
    h.StepPhysics(30);
    EXPECT_EQ(rig.root->transform().position(), Vector3::Zero());
    EXPECT_TRUE(rig.noneKinematic());
    EXPECT_EQ(rig.rag->isShake, 31);
}

TEST_F(RagLoop, WiringPairsEveryPartSensorWithItsTwin) {
    for (const char* field : EnemyRig::kFields) {
        auto* sensor = rig.part(field)->GetComponent<game::HitDetectionController>();
        // Fatal on purpose, since the lines after it dereference the sensor.
        ASSERT_NE(sensor, nullptr) << field;
        EXPECT_EQ(sensor->rc.get(), rig.rag);
        EXPECT_EQ(sensor->isEnemy, 1);
        EXPECT_EQ(sensor->dummyPart.get(), rig.twin(field)->gameObject());
        EXPECT_EQ(sensor->bodyPart.get(), rig.part(field)->gameObject());
    }
    EXPECT_EQ(rig.dummy->rc.get(), rig.rag);
    EXPECT_EQ(rig.rag->rigidbodies.size(), 15u);
    EXPECT_EQ(rig.rag->forceStrength, 150);
    EXPECT_EQ(rig.rag->damageBufferMax, 30);
    EXPECT_EQ(rig.rag->deadColor, Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace enemytest
