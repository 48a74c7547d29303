// The drive that pulls every ragdoll part towards its dummy twin: which parts get which drive,
// how far the snap and move drives go, and the force drive's gains and caps.
#include <gtest/gtest.h>

#include "EnemyRig.h"

namespace enemytest {

using namespace platform;

class RagDrive : public ::testing::Test {
protected:
    support::GameHarness h;
    EnemyRig rig{h};

    void SetUp() override { h.StepPhysics(1); }  // wiring runs on the first step

    // Moves the ragdoll part away from its twin by `gap` (the drive's target is the twin's spot).
    void Displace(const char* field, Vector3 gap) {
        Rigidbody* rb = rig.part(field);
        rb->set_position(rig.twin(field)->position() + rig.rag->initialPositionOffset + gap);
        rb->set_velocity(Vector3(0.3f, 0, 0));
    }
    Vector3 Gap(const char* field) const {
        return rig.part(field)->position() - (rig.twin(field)->position() + rig.rag->initialPositionOffset);
    }
};

TEST_F(RagDrive, NearSnapsCloseEightyPercentPerStepWithVelocitiesZeroed) {
    const Vector3 gap(0.5f, 0, 0);
    for (const char* field : {"leftLeg", "rightLeg", "leftThigh", "rightThigh", "leftHand", "rightHand"}) Displace(field, gap);
    for (int step = 1; step <= 3; ++step) {
        h.StepPhysics(1);
        for (const char* field : {"leftLeg", "rightLeg", "leftThigh", "rightThigh", "leftHand", "rightHand"}) {
            SCOPED_TRACE(std::string(field) + " step " + std::to_string(step));
            EXPECT_NEAR(Gap(field).x, 0.5f * std::pow(0.2f, static_cast<float>(step)), 1e-4f);
            EXPECT_EQ(rig.part(field)->velocity(), Vector3::Zero());
        }
    }
}

TEST_F(RagDrive, FarSnapsLandExactlyAndLeaveTheUpperArmsAlone) {
    rig.dummy->isFar = true;
    for (const char* field : {"leftLeg", "leftThigh", "leftHand", "leftForeArm", "rightForeArm", "leftArm", "rightArm"})
        Displace(field, Vector3(0, 0, 0.4f));
    h.log().Clear();
    h.StepPhysics(1);
    for (const char* field : {"leftLeg", "leftThigh", "leftHand", "leftForeArm", "rightForeArm"}) {
        SCOPED_TRACE(field);
        EXPECT_NEAR(Gap(field).magnitude(), 0, 1e-4f);
    }
    // No drive at all on the upper arms: they drift on with the velocity they had.
    EXPECT_NEAR(Gap("leftArm").z, 0.4f, 1e-4f);
    EXPECT_NEAR(Gap("leftArm").x, 0.3f * Time::fixedDeltaTime(), 1e-4f);
    EXPECT_TRUE(h.log().Contains("Na"));
}

TEST_F(RagDrive, NearMoveDrivesReachTheirTarget) {
    for (const char* field : {"leftArm", "rightForeArm", "leftFoot"}) Displace(field, Vector3(0.2f, 0.1f, 0));
    h.StepPhysics(1);
    for (const char* field : {"leftArm", "rightForeArm", "leftFoot"}) {
        SCOPED_TRACE(field);
        // The move drive keeps velocities, so only the one step's own drift remains.
        EXPECT_NEAR(Gap(field).x, 0.3f * Time::fixedDeltaTime(), 2e-3f);
        EXPECT_NEAR(Gap(field).y, 0, 2e-3f);
    }
}

TEST_F(RagDrive, MoveDriveTurnsAHandWithoutMovingIt) {
    rig.rag->isActiveRagdoll = false;
    Rigidbody* hand = rig.part("leftHand");
    Displace("leftHand", Vector3(1, 0, 0));
    hand->set_velocity(Vector3::Zero());
    const Vector3 before = hand->position();
    rig.twin("leftHand")->set_rotation(Quaternion::Euler(0, 90, 0));
    rig.rag->ApplyForceAndRotationToPartVelocity(hand, rig.twin("leftHand"), 10);
    h.StepPhysics(1);
    EXPECT_NEAR(Vector3::Distance(hand->position(), before), 0, 1e-4f);
    EXPECT_LT(Quaternion::Angle(hand->rotation(), Quaternion::Euler(0, 90, 0)), 0.1f);
}

TEST_F(RagDrive, DamagedStepSkipsTheSecondTrunkPassAndThePinPausesEverything) {
    Displace("body2", Vector3(0.2f, 0, 0));
    rig.rag->damageBuffer = 1;
    h.StepPhysics(1);
    EXPECT_GT(Gap("body2").x, 0.15f);  // force pass only: no move to the target

    rig.rag->damageBuffer = 0;
    rig.rag->isMoveTo = 1;
    for (const char* field : {"leftLeg", "leftArm", "leftHand"}) Displace(field, Vector3(0.3f, 0, 0));
    rig.part("head")->set_velocity(Vector3::Zero());
    Displace("head", Vector3(0, 0, 1));
    rig.part("head")->set_velocity(Vector3::Zero());
    rig.dummyRoot->transform().set_position(Vector3(2, 0, 0));
    h.StepPhysics(1);
    for (const char* field : {"leftLeg", "leftArm", "leftHand"}) EXPECT_GT(Gap(field).x, 0.29f) << field;
    EXPECT_EQ(rig.part("head")->velocity(), Vector3::Zero());
    // The root is held at the dummy's root meanwhile.
    EXPECT_EQ(rig.root->transform().position(), Vector3(2, 0, 0));
}

// One force-drive call on a part at rest, read back as the velocity change over one step.
struct ForceCase {
    const char* field;
    float gap;       // along x, from the target
    float mass;
    float wantGain;  // forceScale
    float wantDv;    // velocity change along x
};

class RagForceDrive : public RagDrive, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RagForceDrive, GainAndCap) {
    const ForceCase c = GetParam();
    rig.rag->isActiveRagdoll = false;  // only this call drives
    Rigidbody* rb = rig.part(c.field);
    rb->mass = c.mass;
    h.StepPhysics(1);
    Displace(c.field, Vector3(c.gap, 0, 0));
    rb->set_velocity(Vector3::Zero());
    rig.rag->ApplyForceAndRotationToPart(rb, rig.twin(c.field), 0);
    EXPECT_NEAR(rig.rag->forceScale, c.wantGain, c.wantGain * 1e-4f);
    EXPECT_EQ(rig.rag->torqueScale, rig.rag->forceScale);
    h.StepPhysics(1);
    EXPECT_NEAR(rb->velocity().x, c.wantDv, std::abs(c.wantDv) * 1e-3f + 1e-4f);
}

// dt = 0.02: dv = F / m * dt. The gap is also the distance between the parts (offset zero).
INSTANTIATE_TEST_SUITE_P(RagRows, RagForceDrive, ::testing::Values(
    ForceCase{"head", 0, 1, 500, 0},                       // at its target: lower bound, no spring
    ForceCase{"head", -10, 1, 500, 5000 * 0.02f},          // 20 * 10 + 0.01 is below the floor of 500
    ForceCase{"head", -100, 1, 2000.01f, 16000 * 0.02f},   // 200001 capped to 16000
    ForceCase{"body", -1, 2, 500, 500 * 0.02f / 2},
    ForceCase{"body2", -100, 1, 2500.01f, 50000 * 0.02f},  // no row cap, but never above 50000
    ForceCase{"leftLeg", -1, 1, 2000, 2000 * 0.02f},
    ForceCase{"leftArm", -1, 1, 1000, 80 * 0.02f},         // arm force cap
    ForceCase{"leftHand", -1, 1, 1000, 1000 * 0.02f}),
    [](const auto& info) {
        return std::string(info.param.field) + "_gap" + std::to_string(static_cast<int>(std::abs(info.param.gap)));
    });

TEST_F(RagDrive, ForceDriveDampsVelocityAtTheTarget) {
    rig.rag->isActiveRagdoll = false;
    Rigidbody* head = rig.part("head");
    Displace("head", Vector3::Zero());
    head->set_velocity(Vector3(2, 0, 0));
    rig.rag->ApplyForceAndRotationToPart(head, rig.twin("head"), 0);
    h.StepPhysics(1);
    EXPECT_NEAR(head->velocity().x, 2 - 3 * 2 * 0.02f, 1e-3f);  // c = -3 for the head
}

TEST_F(RagDrive, TorqueNeedsMoreThanAHundredthOfADegreeAndIsCapped) {
    rig.rag->isActiveRagdoll = false;
    Rigidbody* head = rig.part("head");
    auto turnOnce = [&](float degrees, float gap) {
        Displace("head", Vector3(gap, 0, 0));
        head->set_velocity(Vector3::Zero());
        head->set_angularVelocity(Vector3::Zero());
        head->set_rotation(Quaternion::AngleAxis(-degrees, Vector3::Up()));
        rig.twin("head")->set_rotation(Quaternion::Identity());
        rig.rag->ApplyForceAndRotationToPart(head, rig.twin("head"), 0);
        h.StepPhysics(1);
        return head->angularVelocity();
    };
    EXPECT_EQ(turnOnce(0.005f, 0).magnitude(), 0);
    // 10 degrees at gain 500: 0.1745 * 500 rad/s^2 for one step, turning back towards the twin.
    EXPECT_NEAR(turnOnce(10, 0).y, 10 * 0.0174532924f * 500 * 0.02f, 0.02f);
    // 90 degrees at gain 2000 would be 3141 rad/s^2: the head's cap is 3000.
    EXPECT_NEAR(turnOnce(90, -100).magnitude(), 3000 * 0.02f, 0.5f);
}

// q and -q are one orientation, and a body's stored rotation may come back with either sign.
// Read as 0..360 degrees, the error between two nearly equal rotations of opposite sign is close
// to 360, and the drive would spin the part the long way round at full gain. Parts facing about
// 240 degrees show it: the angle is folded into -180..180 first.
TEST_F(RagDrive, TorqueTurnsTheShortWayWhateverTheQuaternionSigns) {
    rig.rag->isActiveRagdoll = false;
    Rigidbody* body = rig.part("body");
    auto spinTowards = [&](Quaternion ragdoll, Quaternion twin) {
        Displace("body", Vector3::Zero());
        body->set_velocity(Vector3::Zero());
        body->set_angularVelocity(Vector3::Zero());
        body->set_rotation(ragdoll);
        rig.twin("body")->set_rotation(twin);
        h.StepPhysics(1);  // the stored poses, as the world keeps them
        body->set_angularVelocity(Vector3::Zero());
        rig.rag->ApplyForceAndRotationToPart(body, rig.twin("body"), 0);
        h.StepPhysics(1);
        return body->angularVelocity();
    };
    const float twentyDegrees = 20 * 0.0174532924f * 500 * 0.02f;
    Vector3 w = spinTowards(Quaternion::Euler(0, 230, 0), Quaternion::Euler(0, 250, 0));
    EXPECT_NEAR(w.y, twentyDegrees, 0.05f);
    w = spinTowards(Quaternion::Euler(0, 250, 0), Quaternion::Euler(0, 230, 0));
    EXPECT_NEAR(w.y, -twentyDegrees, 0.05f);

    const Quaternion back = Quaternion::Euler(0, 180, 0);
    w = spinTowards(Quaternion(-back.x, -back.y, -back.z, -back.w), back);
    EXPECT_LT(w.magnitude(), 1e-3f);
}

TEST_F(RagDrive, PidStepHasMemoryPerPart) {
    Rigidbody* foot = rig.part("leftFoot");
    ASSERT_NE(rig.rag->pidState(foot), nullptr);  // one record per body, made by the wiring
    rig.rag->isActiveRagdoll = false;
    Displace("leftFoot", Vector3(-0.1f, 0, 0));
    foot->set_velocity(Vector3::Zero());
    rig.rag->ApplyPIDControl(foot, rig.twin("leftFoot"), 1);
    const auto* st = rig.rag->pidState(foot);
    EXPECT_NEAR(st->PreviousPositionError.x, 0.1f, 1e-5f);
    EXPECT_NEAR(st->PositionIntegral.x, 0.1f * 0.02f, 1e-6f);
    h.StepPhysics(1);
    // (Kp e + Ki integral + Kd e / dt) as an acceleration for one step.
    const float a = 1000 * 0.1f + 100 * 0.002f + 20 * 0.1f / 0.02f;
    EXPECT_NEAR(foot->velocity().x, a * 0.02f, 0.01f);
}

// The drive finds each part's twin by the field holding it: same field, live parts only.
TEST_F(RagDrive, EveryPartPairsWithItsOwnFieldsTwin) {
    for (const char* field : EnemyRig::kFields) {
        SCOPED_TRACE(field);
        EXPECT_EQ(rig.rag->DummyPartOf(rig.part(field)), rig.twin(field));
    }
    EXPECT_EQ(rig.rag->DummyPartOf(rig.twin("head")), nullptr);  // a dummy part is no ragdoll part
    EXPECT_EQ(rig.rag->DummyPartOf(nullptr), nullptr);

    Rigidbody* hand = rig.part("leftHand");
    h.engine().DestroyImmediate(hand->gameObject());
    EXPECT_EQ(rig.rag->DummyPartOf(hand), nullptr);  // a dead part's address pairs with nothing
    EXPECT_EQ(rig.rag->DummyPartOf(rig.part("rightHand")), rig.twin("rightHand"));
}

}  // namespace enemytest
