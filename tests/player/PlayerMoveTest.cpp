// Walking, turning, the glide, and the lock-on with its three releases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerRig.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerController.h"

namespace {

using namespace platform;
using game::PlayerController;

struct MoveScene {
    support::GameHarness h{support::ShippedAssets()};
    Camera* camera = playertest::AddMainCamera(h, {0, 4, -6}, {25, 0, 0});  // pitched down: flat forward is +z
    playertest::Player player = playertest::AddPlayer(h);
    MoveScene() { h.StepPhysics(3); }
    PlayerController* pc() { return player.controller; }
    game::FloatingJoystick* stick() { return h.engine().Find("FJ")->GetComponent<game::FloatingJoystick>(); }
    Vector3 pos() { return player.root->transform().position(); }
};

TEST(PlayerWalk, FullStickWalksFiveUnitsASecondAlongTheCamerasFlatForward) {
    MoveScene s;
    s.stick()->SetJoystickPosition(0, 1);
    s.h.StepPhysics(2);
    const Vector3 from = s.pos();
    s.h.StepPhysics(50);
    const Vector3 d = s.pos() - from;
    EXPECT_NEAR(d.z, 5.0f, 0.05f);
    EXPECT_NEAR(d.x, 0, 1e-3f);
    EXPECT_NEAR(d.y, 0, 0.02f);  // grounded: gravity never builds up
}

TEST(PlayerWalk, SidewaysStickTurnsFiftyDegreesASecondAndWalksNowhere) {
    MoveScene s;
    const Vector3 from = s.pos();
    s.stick()->SetJoystickPosition(1, 0);
    s.h.Step(60);
    EXPECT_NEAR(s.player.root->transform().eulerAngles().y, 50, 0.5f);
    EXPECT_NEAR((s.pos() - from).magnitude(), 0, 0.02f);
}

TEST(PlayerWalk, ReleasedStickGlidesToAStopUnlessALiveEnemyIsNearAtTheScan) {
    for (bool enemyNear : {false, true}) {
        MoveScene s;
        // Beside the player: inside the scan radius, outside the spot light's cone.
        if (enemyNear) playertest::AddEnemy(s.h, "Enemy", {8, 0, 0});
        s.stick()->SetJoystickPosition(0, 1);
        s.h.Step(10);
        s.stick()->SetJoystickPosition(0, 0);
        s.h.Step();
        // One twelfth of what remains goes each frame at 60 frames per second.
        EXPECT_NEAR(s.pc()->WalkingVector().magnitude(), 11.0f / 12, 1e-4f) << enemyNear;
        s.h.Step(10);
        EXPECT_NEAR(s.pc()->WalkingVector().magnitude(), std::pow(11.0f / 12, 11), 1e-4f) << enemyNear;
        s.h.StepPhysics(61);  // one scan has run
        EXPECT_EQ(s.pc()->WalkingVector().magnitude() == 0.0f, enemyNear) << enemyNear;
        s.h.Step(120);
        const Vector3 stopped = s.pos();
        s.h.StepPhysics(10);
        EXPECT_NEAR((s.pos() - stopped).magnitude(), 0, 1e-3f) << enemyNear;
    }
}

// With a live enemy near, the scan stops the walk for one step in every 61, however long the
// stick is held.
TEST(PlayerWalk, TheNearEnemyScanStallsTheWalkOnceEverySixtyOneSteps) {
    MoveScene s;
    playertest::Enemy e = playertest::AddEnemy(s.h, "Enemy", {8, 0, 0});
    s.stick()->SetJoystickPosition(0, 1);
    s.h.Step();
    std::vector<int> stalls;
    for (int step = 0; step < 200; ++step) {
        e.root->transform().set_position(s.pos() + Vector3(8, 0, 0));  // it keeps beside the player
        const float z = s.pos().z;
        s.h.StepPhysics(1);
        if (s.pos().z - z < 0.05f) stalls.push_back(step);  // a walking step goes 0.1
    }
    ASSERT_GE(stalls.size(), 3u);
    for (size_t i = 1; i < stalls.size(); ++i) EXPECT_EQ(stalls[i] - stalls[i - 1], 61);
}

TEST(PlayerWalk, DefeatedPlayerNoLongerWalksButIsStillPushed) {
    MoveScene s;
    s.pc()->isDead = 1;
    s.stick()->SetJoystickPosition(0, 1);
    const Vector3 from = s.pos();
    s.h.StepPhysics(20);
    EXPECT_NEAR((s.pos() - from).magnitude(), 0, 1e-3f);
    s.pc()->MoveForceJust({1, 0, 0});
    EXPECT_NEAR(s.pos().x - from.x, 1.05f, 1e-3f);
}

// ---------------------------------------------------------------- lock-on

TEST(PlayerLockOn, LocksTheNearestLiveEnemyInTheSpotCone) {
    struct Case {
        const char* name;
        Vector3 enemyAt;
        bool dead;
        bool wall;
        bool locks;
        const char* log;
    };
    // The spot light sits at (0, 1, 1.4), looking along +z with a 60 degree cone; range 6.
    const Case cases[] = {
        {"in cone", {0.5f, 0, 4}, false, false, true, nullptr},
        {"out of range", {0, 0, 7.5f}, false, false, false, "Spotlight lock-on: out of range"},
        {"out of angle", {3, 0, 2}, false, false, false, "Spotlight lock-on: out of angle"},
        // Half the cone each side: 25 degrees off the axis locks, 40 does not.
        {"inside half the cone", {0.9326f, 0, 3.4f}, false, false, true, nullptr},
        {"outside half the cone", {1.6782f, 0, 3.4f}, false, false, false, "Spotlight lock-on: out of angle"},
        {"behind a block", {0, 0, 4}, false, true, false, "RayCast Block Hit: Wall"},
        {"dead", {0, 0, 4}, true, false, false, nullptr},
    };
    for (const Case& c : cases) {
        MoveScene s;
        playertest::Enemy e = playertest::AddEnemy(s.h, "Enemy", c.enemyAt);
        e.rag->isDead = c.dead ? 1 : 0;
        if (c.wall) playertest::AddBox(s.h, "Wall", {0, 1, 2.5f}, {3, 3, 0.2f}, "Block");
        s.h.Step(2);
        EXPECT_EQ(s.pc()->LockedEnemy() == e.root, c.locks) << c.name;
        if (c.log) {
            EXPECT_TRUE(s.h.log().Contains(c.log)) << c.name;
        }
    }
}

TEST(PlayerLockOn, NearerOfTwoWinsAndThePlayerTurnsToFaceIt) {
    MoveScene s;
    playertest::AddEnemy(s.h, "Far", {0, 0, 5});
    playertest::Enemy nearer = playertest::AddEnemy(s.h, "Near", {0.8f, 0, 3});
    s.h.Step(2);
    ASSERT_EQ(s.pc()->LockedEnemy(), nearer.root);
    // The horizontal axis no longer turns a locked player.
    s.stick()->SetJoystickPosition(-1, 0);
    s.h.Step(120);
    Vector3 want = nearer.part->transform().position() - s.pos();
    want.y = 0;
    EXPECT_LT(Vector3::Angle(s.player.root->transform().forward(), want), 1.0f);
}

TEST(PlayerLockOn, ReleasesOutOfRangeWhenBlockedAndOneSecondAfterDeath) {
    MoveScene s;
    playertest::Enemy e = playertest::AddEnemy(s.h, "Enemy", {0, 0, 4});
    s.h.Step(2);
    ASSERT_EQ(s.pc()->LockedEnemy(), e.root);

    // 1.2 x the range, measured from the player to the trunk (1 up), is still held; beyond it is not.
    e.root->transform().set_position({0, 0, s.pos().z + std::sqrt(7.2f * 7.2f - 1) - 0.01f});
    s.h.Step();
    EXPECT_EQ(s.pc()->LockedEnemy(), e.root);
    e.root->transform().set_position({0, 0, s.pos().z + std::sqrt(7.2f * 7.2f - 1) + 0.01f});
    s.h.Step();
    EXPECT_EQ(s.pc()->LockedEnemy(), nullptr);
    EXPECT_TRUE(s.h.log().Contains("Lock-on target out of range. Lock released."));

    e.root->transform().set_position({0, 0, 4});
    s.h.Step(2);
    ASSERT_EQ(s.pc()->LockedEnemy(), e.root);
    GameObject* wall = playertest::AddBox(s.h, "Wall", {0, 1, 2.5f}, {3, 3, 0.2f}, "Block");
    s.h.Step(2);
    EXPECT_EQ(s.pc()->LockedEnemy(), nullptr);
    EXPECT_TRUE(s.h.log().Contains("Lock-on target is blocked. Lock released."));
    s.h.engine().Destroy(wall);

    s.h.Step(2);
    ASSERT_EQ(s.pc()->LockedEnemy(), e.root);
    e.rag->isDead = 1;
    s.h.Step(59);  // the first dead frame sets the one-second timer, later frames count it down
    EXPECT_EQ(s.pc()->LockedEnemy(), e.root);
    s.h.Step(3);
    EXPECT_EQ(s.pc()->LockedEnemy(), nullptr);
    EXPECT_TRUE(s.h.log().Contains("Lock-on target is dead (after delay). Lock released."));
    s.h.Step(10);
    EXPECT_EQ(s.pc()->LockedEnemy(), nullptr);  // a dead enemy is never picked again
}

}  // namespace
