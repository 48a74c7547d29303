#include "PhysicsFixture.h"
#include "RagdollRig.h"

namespace platform::testing {

using PhysicsJoints = PhysicsFixture;

TEST_F(PhysicsJoints, HumanoidDroppedFromOneMetreSettlesWithJointsHeld) {
    Ground();
    Ragdoll rig = BuildRagdoll(engine, {0, 1, 0});
    EXPECT_LT(rig.worstJointGap(), 1e-4f);
    Step(250);
    EXPECT_LT(rig.worstJointGap(), 0.02f);
    for (auto& part : rig.parts) {
        EXPECT_LT(part.body->velocity().magnitude(), 0.2f) << part.body->name();
        EXPECT_GT(part.body->transform().position().y, 0.0f) << part.body->name();
    }
}

TEST_F(PhysicsJoints, JointsHoldUnderPerStepRootTeleportsAndKinematicSwitches) {
    Ground();
    Ragdoll rig = BuildRagdoll(engine, {0, 0.01f, 0});
    for (int i = 0; i < 120; ++i) {
        rig.root->transform().set_position({0.01f * i, 0.01f, 0});
        bool frozen = (i / 20) % 2 == 1;
        for (auto& part : rig.parts) part.body->isKinematic = frozen;
        Step();
        ASSERT_LT(rig.worstJointGap(), 0.08f) << "step " << i;
    }
    for (auto& part : rig.parts) part.body->isKinematic = false;
    Step(150);
    EXPECT_LT(rig.worstJointGap(), 0.02f);
}

TEST_F(PhysicsJoints, JoinedBodiesDoNotCollide) {
    world().set_gravity({});
    GameObject* a = Box("A", {0, 0, 0});
    GameObject* b = Box("B", {0.8f, 0, 0});  // overlapping
    auto* joint = b->AddComponent<FixedJoint>();
    joint->connectedBody = Body(a);
    auto* rec = Record(a);
    Step(10);
    EXPECT_TRUE(joint->isBuilt());
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_NEAR(b->transform().position().x - a->transform().position().x, 0.8f, 1e-3f);
}

TEST_F(PhysicsJoints, HingeLimitsItsAngle) {
    world().set_gravity({});
    GameObject* door = Box("Door", {0.5f, 0, 0}, {1, 2, 0.1f});
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    hinge->limits = {-30, 30, 0};
    Body(door)->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        widest = std::max(widest, Quaternion::Angle(Quaternion::Identity(), door->transform().rotation()));
    }
    EXPECT_LT(widest, 33.0f);
    EXPECT_GT(widest, 25.0f);
    // The hinged edge stays put.
    ExpectNear(door->transform().TransformPoint({-0.5f, 0, 0}), {0, 0, 0}, 0.02f);
}

TEST_F(PhysicsJoints, RemovingABodyReleasesItsJointsSafely) {
    world().set_gravity({});
    GameObject* a = Box("A", {0, 0, 0});
    GameObject* b = Box("B", {2, 0, 0});
    auto* joint = b->AddComponent<CharacterJoint>();
    joint->connectedBody = Body(a);
    Step();
    ASSERT_TRUE(joint->isBuilt());
    engine.DestroyImmediate(a);
    Step(3);
    EXPECT_FALSE(joint->isBuilt());
}

}  // namespace platform::testing
