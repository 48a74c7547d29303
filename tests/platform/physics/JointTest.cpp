/*
 * Checks that joints between rigid bodies hold, limit, separate and let go as they should. The
 * tests build bodies through the shared fixture or the ragdoll rig, set joint fields, and then
 * step the engine, since a joint reports itself built after a step. Results are read back from
 * transforms, mostly as the gap between the two anchors of a joint. Tests that study a joint alone
 * switch gravity off so that nothing else moves the bodies.
 */
#include <iterator>
#include <vector>

#include "PhysicsFixture.h"
#include "RagdollRig.h"

namespace platform::testing {

using PhysicsJoints = PhysicsFixture;

TEST_F(PhysicsJoints, HumanoidDroppedFromOneMetreSettlesWithJointsHeld) {
    Ground();
    Ragdoll rig = BuildRagdoll(engine, {0, 1, 0});
    // The gap is measured before any step to show that the rig starts with its anchors together; a
    // later gap then comes from the simulation.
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
        // The root carries no body of its own, so this write drags the jointed parts along by 0.01
        // a step, 1.19 in total by the last one.
        rig.root->transform().set_position({0.01f * i, 0.01f, 0});
        // Integer division gives blocks of 20 steps: 0 to 19 are dynamic, 20 to 39 kinematic, 40
        // to 59 dynamic again, so the run crosses the switch in both directions.
        bool frozen = (i / 20) % 2 == 1;
        for (auto& part : rig.parts) part.body->isKinematic = frozen;
        Step();
        // The bound is looser here than the 0.02 asked for after the rig has settled, because the
        // parts are being teleported while they are measured.
        ASSERT_LT(rig.worstJointGap(), 0.08f) << "step " << i;
    }
    for (auto& part : rig.parts) part.body->isKinematic = false;
    Step(150);
    EXPECT_LT(rig.worstJointGap(), 0.02f);
}

TEST_F(PhysicsJoints, JoinedBodiesDoNotCollide) {
    world().set_gravity({});
    GameObject* a = Box("A", {0, 0, 0});
    // The unit boxes overlap by 0.2 along x. Contacts would push them apart, so an unchanged 0.8
    // spacing and an empty record both show that the pair is left out of collision.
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
    // The door is 1 wide and centred at x = 0.5, so this local anchor puts the hinge line at the
    // world origin.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    hinge->limits = {-30, 30, 0};
    Body(door)->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        // Angle has no sign, so the maximum covers swings to both sides of the closed position.
        widest = std::max(widest, Quaternion::Angle(Quaternion::Identity(), door->transform().rotation()));
    }
    // The first bound allows 3 degrees of overshoot past the 30 degree limit; the second makes
    // sure that the door really swung up to it, as a stuck hinge would pass the first.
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
    // The joint sits on B and still points at A's body, so destroying A has to release the
    // constraint before the next step uses it.
    engine.DestroyImmediate(a);
    Step(3);
    EXPECT_FALSE(joint->isBuilt());
}

// A joint put back past its tolerance moves its part onto the parent's anchor, but not through a
// static solid: the part may be pressed into the surface by its half-size (0.05 here), no farther.
// Moving things are no walls: the contacts deal with them.
TEST_F(PhysicsJoints, ProjectionStopsAtStaticSolidsOnly) {
    struct Row {
        const char* what;
        Vector3 obstacleAt;  // a 4-unit box; y far below: none
        bool obstacleMoves;  // kinematic rather than static
        Vector3 parentMove;
        float farthest;      // the part's pivot may go this far along the move
    };
    const Row rows[] = {
        {"anchor under the floor", {0, -2.06f, 0}, false, {0, -1, 0}, 0.15f},
        {"anchor inside a wall", {2.21f, 0, 0}, false, {1, 0, 0}, 0.3f},
        {"a moving box in the way", {2.21f, 0, 0}, true, {1, 0, 0}, 1.1f},
        {"nothing in the way", {0, -100, 0}, false, {1, 0, 0}, 1.1f},
    };
    // Every row at once, each in a place of its own.
    world().set_gravity({});
    struct Built {
        Vector3 at;
        GameObject* parent;
        GameObject* part;
        FixedJoint* joint;
    };
    std::vector<Built> built;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        // Rows stand 50 apart, far beyond the 4-unit obstacles and the moves of 1, so they cannot
        // touch each other.
        const Vector3 at(50.0f * static_cast<float>(i), 0, 0);
        // The last argument decides whether the obstacle gets a Rigidbody; without one it is a
        // static solid. In the floor row its top is at -2.06 + 2 = -0.06, just 0.01 below the
        // part's underside at -0.05.
        GameObject* obstacle = Box("Obstacle", at + row.obstacleAt, {4, 4, 4}, row.obstacleMoves);
        if (row.obstacleMoves) Body(obstacle)->isKinematic = true;
        GameObject* parent = Box("Parent", at + Vector3(0, 0.5f, 0), {0.1f, 0.1f, 0.1f});
        Body(parent)->isKinematic = true;
        GameObject* part = Box("Part", at, {0.4f, 0.1f, 0.4f});
        auto* joint = part->AddComponent<FixedJoint>();
        joint->connectedBody = Body(parent);
        joint->projectionDistance = 0.1f;
        built.push_back({at, parent, part, joint});
    }
    // The joints are built with parent and part in their starting poses; moving the parents before
    // this step would build that offset into the joints.
    Step();
    for (size_t i = 0; i < built.size(); ++i)
        built[i].parent->transform().set_position(built[i].at + Vector3(0, 0.5f, 0) + rows[i].parentMove);
    Step();
    for (size_t i = 0; i < built.size(); ++i) {
        const Row& row = rows[i];
        const Built& b = built[i];
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(b.joint->isBuilt());
        // Projecting onto the move's direction gives a signed distance, so a part pushed the wrong
        // way comes out negative and fails the check for blocked rows.
        const float went = Vector3::Dot(b.part->transform().position() - b.at, row.parentMove.normalized());
        EXPECT_LT(went, row.farthest);
        // Rows that allow more than 1 are the unblocked ones: the part can follow the whole move,
        // so its anchors must meet again within projectionDistance.
        if (row.farthest > 1)
            EXPECT_LT((b.joint->worldAnchor() - b.joint->connectedWorldAnchor()).magnitude(), 0.1f);
        else
            EXPECT_GT(went, 0.0f);  // it still went towards its anchor
    }
}
}  // namespace platform::testing
