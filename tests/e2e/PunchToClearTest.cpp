// The shipped game driven by touches alone: on level 1 the player walks up to the enemy and taps
// it until it falls; the stage clears, the level counter rises and the stage reloads. The enemy
// carries a name from the names file, which the defeat tally and the reports use.
#include <gtest/gtest.h>

#include <string>

#include "support/GameHarness.h"
#include "support/PunchScript.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

TEST(PunchToClear, TappingTheFirstLevelsEnemyDownClearsAndReloadsTheStage) {
    support::TempDir scratch;
    support::WriteText(scratch / "punch.txt", support::WalkAndTapScript());
    support::HarnessOptions o = support::ShippedAssets();
    o.inputFile = scratch / "punch.txt";
    support::GameHarness h(o);
    h.LoadScene("Boot");
    ASSERT_EQ(h.prefs().GetInt("totalLevel", 1), 1);
    for (int i = 0; i < 10 && !h.prefs().HasKey("enemyName_1_0"); ++i) h.Step();
    // The level's one enemy is named from the names file, and keeps its name for a replay.
    const std::string name = h.prefs().GetString("enemyName_1_0");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(h.prefs().GetInt("enemyNames_stage_1", 0), 1);

    int frames = 0;
    while (h.prefs().GetInt("totalLevel", 1) == 1 && frames < 1200) {
        h.Step();
        ++frames;
    }
    ASSERT_EQ(h.prefs().GetInt("totalLevel", 1), 2)
        << "the stage never cleared in " << frames << " frames; hit sounds " << h.log().Count("HitSound")
        << ", aimed taps " << h.log().Count("RayHit") + h.log().Count("SphereHit");
    EXPECT_EQ(h.engine().activeSceneName(), "HandPhysics");

    // The reload is asked for on the 59th physics step after the clear.
    const long long clearedAt = h.engine().fixedStepCount();
    const int loads = h.engine().sceneLoadsCompleted();
    while (!h.engine().sceneLoadPending() && h.engine().fixedStepCount() - clearedAt < 100) h.Step();
    EXPECT_EQ(h.engine().fixedStepCount() - clearedAt, 59);
    h.Step(2);
    EXPECT_EQ(h.engine().sceneLoadsCompleted(), loads + 1);
    EXPECT_EQ(h.engine().activeSceneName(), "HandPhysics");

    ASSERT_EQ(h.Events("Battle_Clear").size(), 1u);
    EXPECT_EQ(h.Events("Battle_Clear")[0].param("Enemy_Name"), name);
    ASSERT_GE(h.Events("Attack").size(), 1u);
    EXPECT_EQ(h.Events("Attack").back().param("Enemy_Name"), name);
    // Its label counted the defeat once.
    EXPECT_EQ(h.prefs().GetInt("kill" + name, 0), 1);
    EXPECT_EQ(h.log().Count("kill" + name + ": 1"), 1);
    EXPECT_EQ(h.Events("Stage_Clear").size(), 1u);
    EXPECT_GE(h.log().Count("HitSound"), 1);
}

TEST(PunchToClear, WithSoundSwitchedOffTheSameClearPlaysNoHitSound) {
    support::TempDir scratch;
    support::WriteText(scratch / "punch.txt", support::WalkAndTapScript());
    support::HarnessOptions o = support::ShippedAssets();
    o.inputFile = scratch / "punch.txt";
    support::GameHarness h(o);
    h.LoadScene("Boot");
    h.Step(2);  // the first run writes its flags, "isSound" "SoundOn" among them
    h.prefs().SetString("isSound", "SoundOff");
    h.Relaunch();
    h.LoadScene("Boot");
    int frames = 0;
    while (h.prefs().GetInt("totalLevel", 1) == 1 && frames < 1200) {
        h.Step();
        ++frames;
    }
    ASSERT_EQ(h.prefs().GetInt("totalLevel", 1), 2) << "the stage never cleared in " << frames << " frames";
    EXPECT_EQ(h.log().Count("HitSound"), 0);
}

}  // namespace

namespace {

TEST(PunchToClear, VibrationSwitchedOffInTheSettingsStaysOffThroughTheClear) {
    support::TempDir scratch;
    const std::string settings =
        "# open the settings, switch vibration off, close\n"
        "5 0 Began 86 916\n6 0 Ended 86 916\n"
        "45 0 Began 400 390\n46 0 Ended 400 390\n"
        "50 0 Began 446 726\n51 0 Ended 446 726\n";
    support::WriteText(scratch / "punch.txt", settings + support::WalkAndTapScript(60));
    support::HarnessOptions o = support::ShippedAssets();
    o.inputFile = scratch / "punch.txt";
    support::GameHarness h(o);
    h.LoadScene("Boot");
    int frames = 0;
    while (h.prefs().GetInt("totalLevel", 1) == 1 && frames < 1300) {
        h.Step();
        ++frames;
    }
    ASSERT_EQ(h.prefs().GetInt("totalLevel", 1), 2) << "the stage never cleared in " << frames << " frames";
    EXPECT_EQ(h.prefs().GetInt("isVibration", -1), 0);
    EXPECT_FALSE(h.log().Contains("vibrate"));
    const int loads = h.engine().sceneLoadsCompleted();
    while (h.engine().sceneLoadsCompleted() == loads && frames++ < 1500) h.Step();
    h.Step(3);
    auto starts = h.Events("Stage_Start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].param("Vibration"), "On");
    EXPECT_EQ(starts[1].param("Vibration"), "Off");
}

}  // namespace
