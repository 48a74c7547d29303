// The front sensor: who engages, and when the engagement ends.
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "enemy/ragdoll/PartsController.h"
#include "player/DetectionCube.h"

namespace {

using namespace platform;

// A player with its front sensor, built from the shipped assets and stepped twice before a test
// places an enemy. Enter moves the enemy by its root, so the physics steps after the move are what
// let the sensor notice the part.
struct SensorScene {
    support::GameHarness h{support::ShippedAssets()};
    playertest::Player player = playertest::AddPlayer(h);
    SensorScene() { h.StepPhysics(2); }
    game::DetectionCube* dc() { return player.sensor; }
    // Puts an enemy's trunk inside the sensor (in front of the player, at chest height).
    void Enter(const playertest::Enemy& e) {
        e.root->transform().set_position({0, 0, 0.9f});
        h.StepPhysics(2);
    }
};

// The first part to enter is held in detectionPosition. Neither a second enemy entering nor the
// first one moving far away replaces or clears it.
TEST(DetectionCube, TheFirstLiveEnemyPartToEnterEngagesAndStaysEngaged) {
    SensorScene s;
    playertest::Enemy a = playertest::AddEnemy(s.h, "A", {5, 0, 5}, true);
    playertest::Enemy b = playertest::AddEnemy(s.h, "B", {-5, 0, 5}, true);
    s.h.StepPhysics(2);
    s.Enter(a);
    EXPECT_EQ(s.dc()->isDetected, 1);
    EXPECT_EQ(s.dc()->detectionPosition.get(), a.part);
    EXPECT_TRUE(s.h.log().Contains("A_bodyPlayer Detected"));
    s.Enter(b);  // one at a time
    EXPECT_EQ(s.dc()->detectionPosition.get(), a.part);
    a.root->transform().set_position({20, 0, 20});  // leaving changes nothing
    s.h.StepPhysics(5);
    EXPECT_EQ(s.dc()->detectionPosition.get(), a.part);
}

// Each case spoils one condition of an enemy that would otherwise engage as in the test above: its
// ragdoll is dead, its part has lost the PartsController, or its part carries the player's tag.
TEST(DetectionCube, DeadPartsUnlinkedPartsAndPlayerTaggedOnesNeverEngage) {
    struct Case { const char* name; bool dead; bool unlinked; bool playerTag; };
    for (const Case& c : {Case{"dead", true, false, false}, Case{"no parts controller", false, true, false},
                          Case{"tagged Player", false, false, true}}) {
        SensorScene s;
        playertest::Enemy e = playertest::AddEnemy(s.h, "E", {5, 0, 5}, true);
        e.rag->isDead = c.dead ? 1 : 0;
        if (c.unlinked) s.h.engine().Destroy(e.part->GetComponent<game::PartsController>());
        if (c.playerTag) e.part->set_tag("Player");
        // The change is made and stepped while the enemy still stands at (5, 0, 5), outside the
        // sensor, so the entry itself already meets the altered enemy.
        s.h.StepPhysics(2);
        s.Enter(e);
        EXPECT_EQ(s.dc()->isDetected, 0) << c.name;
    }
}

// deadBuffer counts the physics steps on which the engaged enemy is seen dead. After 59 steps it
// reads 59 and the engagement still holds; step 60 clears isDetected, detectionPosition and the
// counter together, which frees the sensor for enemy B.
TEST(DetectionCube, EngagementEndsOnTheSixtiethStepSeenDeadThenAnotherMayEngage) {
    SensorScene s;
    playertest::Enemy a = playertest::AddEnemy(s.h, "A", {5, 0, 5}, true);
    playertest::Enemy b = playertest::AddEnemy(s.h, "B", {-5, 0, 5}, true);
    s.h.StepPhysics(2);
    s.Enter(a);
    ASSERT_EQ(s.dc()->isDetected, 1);
    a.rag->isDead = 1;  // between steps: the next step is the first one seen dead
    s.h.StepPhysics(59);
    EXPECT_EQ(s.dc()->isDetected, 1);
    EXPECT_EQ(s.dc()->deadBuffer, 59);
    s.h.StepPhysics(1);
    EXPECT_EQ(s.dc()->isDetected, 0);
    EXPECT_EQ(s.dc()->detectionPosition.get(), nullptr);
    EXPECT_EQ(s.dc()->deadBuffer, 0);
    // Only an entry engages: the dead one's parts still inside do not, a new live one does.
    s.h.StepPhysics(3);
    EXPECT_EQ(s.dc()->isDetected, 0);
    s.Enter(b);
    EXPECT_EQ(s.dc()->detectionPosition.get(), b.part);
}

// TwoHandMode takes the flag and the level as arguments but reads totalLevel from the preferences,
// so that is stored before each call. "On2" needs both numbers to reach 2: total 1 with level 2
// fails, total 2 with level 1 fails, and 2 with 2 passes.
TEST(DetectionCube, TwoHandModeFollowsTheFlagAndTheLevel) {
    support::GameHarness h;
    struct Case { const char* mode; int totalLevel; int level; bool on; };
    const Case cases[] = {
        {"Off", 3, 3, false}, {"", 3, 3, false}, {"On1", 1, 1, true},
        {"On2", 1, 2, false}, {"On2", 2, 1, false}, {"On2", 2, 2, true},
    };
    for (const Case& c : cases) {
        h.prefs().SetInt("totalLevel", c.totalLevel);
        EXPECT_EQ(game::DetectionCube::TwoHandMode(c.mode, c.level), c.on) << c.mode << " " << c.totalLevel << " " << c.level;
    }
}

}  // namespace
