// The boot: the first-launch flag table, written once per installation; the pending progress
// reset; the debug reset's rewrite; the single instances when the boot scene comes again.
#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "stage/UserSegment.h"
#include "support/GameHarness.h"

namespace {

using game::UserSegment;
using support::GameHarness;

struct Flag {
    const char* key;
    // The type held here decides whether the test reads the key with GetString or GetInt, so a
    // numeric flag has to be entered in the table as a number, not as text.
    std::variant<std::string, int> value;
};

// Every flag but the drawn pair "test0"/"StageChange", with its first-launch value.
const std::vector<Flag> kFixedFlags = {
    {"test1", ""}, {"test2", ""}, {"test3", ""}, {"test4", ""}, {"test5", ""}, {"test6", ""},
    {"ManyLaughter", "On"}, {"NewCharaShape", "On"}, {"EnemyAttack", "On"}, {"FirstLevelNoAds", "On"},
    {"AutoMany", "Off"}, {"NewMove", "Off"}, {"AngryMode", "Off"}, {"CharaHead", "On"}, {"CharaAngle", "Off"},
    {"ClearDisplay", "On"}, {"DoubleHand", "Off"}, {"DoubleHandNew", "Off"}, {"HitLowerLimit", "Off"},
    {"AddSE", "On"}, {"AmecomiText", "On"}, {"GrabMove", "On"}, {"PlayerMoveFast", "On"}, {"SlapFlat", "Off"},
    {"Vibration", "On"}, {"isVibration", 1}, {"Settings", "On"}, {"ReactionFast", "On"}, {"NewStage", "OnMix"},
    {"NewHandSlow", "On"}, {"NewGrab", "Off"}, {"AngrySlap", "On"}, {"NewShape", "On"}, {"PlayerPosition", "Vary"},
    {"EnemyReaction", "New"}, {"FlyDirection", "On2"}, {"FlyText", "On"}, {"ChangeEnemyPosition", "On"},
    {"MoveEnemy", "On"}, {"HitAccuracy", "New"}, {"CameraUpDown", "On"}, {"isSoftHand", "Soft"},
    {"isSound", "SoundOn"}, {"isLockOnEnemy", "LockOn"}, {"isSegmented", 1}, {"isHandAdjust", "HandAdjust"},
    {"isNameDisplay", "NameDisplay"}, {"isGauge", "GaugeOff"}, {"HandType", "Default"},
    {"isKeepHandAngle", "NotKeep"}, {"DispGuidance", "Off"}, {"isBGM", "Off"}, {"HandFollow", "Default"},
    {"GrabObject", "New"},
};

// GoogleTest builds a new object for each test, so each one begins with its own harness and prefs.
// Calling h.Relaunch() and then Launch() again plays a second start on the same stored values.
class BootTest : public ::testing::Test {
protected:
    void Launch() {
        h.LoadScene("Boot");
        h.Step(2);  // the boot's first run, then the game scene's
    }
    // Looked up afresh at each call, so no pointer is held across a scene load or a relaunch.
    UserSegment* segment() { return h.engine().FindObjectOfType<UserSegment>(); }
    GameHarness h{support::ShippedAssets()};
};

TEST_F(BootTest, FirstLaunchWritesTheWholeFlagTableAndLoadsTheGameScene) {
    Launch();
    auto& prefs = h.prefs();
    for (const Flag& f : kFixedFlags) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(prefs.HasKey(f.key));
        // get_if gives null for a numeric flag. The fallbacks "<missing>" and -1 appear nowhere in
        // the table, so a key that yields its fallback cannot pass.
        if (auto* text = std::get_if<std::string>(&f.value))
            EXPECT_EQ(prefs.GetString(f.key, "<missing>"), *text);
        else
            EXPECT_EQ(prefs.GetInt(f.key, -1), std::get<int>(f.value));
    }
    const std::string drawn = prefs.GetString("StageChange", "<missing>");
    const std::vector<std::string> draws = {"Off", "On", "Gradient"};
    auto at = std::find(draws.begin(), draws.end(), drawn);
    ASSERT_NE(at, draws.end()) << drawn;
    EXPECT_EQ(prefs.GetString("test0", ""), "StageChange" + drawn);
    ASSERT_NE(segment(), nullptr);
    // The segment keeps the draw as a number that equals its place in `draws`: Off is 0, On is 1,
    // Gradient is 2. The order of that vector therefore matters.
    EXPECT_EQ(segment()->StageChange, at - draws.begin());
    // Nothing else is written but the names of the first level's enemies and the first stage's
    // layout indices, reset on level 1 where the layout variants apply.
    const bool variants = drawn != "Off";
    EXPECT_EQ(prefs.HasKey("cityPositionIndex"), variants);
    EXPECT_EQ(prefs.HasKey("cityPlayerPositionIndex"), variants);
    size_t others = 0;
    // rfind with position 0 matches only at the start of the key. The prefix takes in both the
    // "enemyName_" entries and the "enemyNames_stage_" mark.
    for (const auto& entry : prefs.values())
        if (entry.first.rfind("enemyName", 0) != 0) ++others;
    // The first 2 are the drawn pair, "test0" and "StageChange"; the layout indices add 2 more
    // unless "Off" was drawn.
    EXPECT_EQ(others, kFixedFlags.size() + 2 + (variants ? 2 : 0));

    EXPECT_EQ(h.engine().activeSceneName(), "HandPhysics");
    EXPECT_EQ(h.Events("App_Open").size(), 2u);  // the reporter's own start and the boot's
    EXPECT_EQ(h.Events("Stage_Start").size(), 1u);
}

TEST(BootDraw, CoversAllThreeValuesAndTest0AlwaysMatches) {
    std::set<std::string> seen;
    // A new harness per seed makes each pass a first launch. The loop ends once all three values
    // have turned up, and gives up after 40 seeds.
    for (uint64_t seed = 1; seed <= 40 && seen.size() < 3; ++seed) {
        GameHarness g(support::ShippedAssets(seed));
        g.LoadScene("Boot");
        g.Step();
        const std::string drawn = g.prefs().GetString("StageChange", "");
        EXPECT_EQ(g.prefs().GetString("test0", ""), "StageChange" + drawn);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Off", "On", "Gradient"}));
}

TEST_F(BootTest, SecondLaunchRewritesNoFlag) {
    Launch();
    auto& prefs = h.prefs();
    // The edited values differ from the first-launch ones ("SoundOn" and 1), so a rewrite would
    // show. "StageChange" and "test0" are changed together to keep the pair matching.
    prefs.SetString("isSound", "SoundOff");  // changed later by the settings
    prefs.SetInt("isVibration", 0);
    prefs.SetString("StageChange", "Gradient");
    prefs.SetString("test0", "StageChangeGradient");
    prefs.DeleteKey("NewGrab");
    prefs.SetInt("DebugCanvasOpen", 0);  // the debug canvas stores itself closed at every quit
    // Counted after the edits. DebugCanvasOpen must already be among the keys, or its write at the
    // quit would make the later count one higher.
    const size_t keys = prefs.values().size();

    h.Relaunch();
    Launch();
    EXPECT_EQ(h.prefs().GetString("isSound", ""), "SoundOff");
    EXPECT_EQ(h.prefs().GetInt("isVibration", -1), 0);
    EXPECT_EQ(h.prefs().GetString("StageChange", ""), "Gradient");
    EXPECT_FALSE(h.prefs().HasKey("NewGrab"));  // a deleted flag stays deleted
    EXPECT_EQ(h.prefs().values().size(), keys);
    EXPECT_EQ(h.engine().activeSceneName(), "HandPhysics");
}

TEST(BootPendingReset, RestartsProgressOnlyWhenAsked) {
    struct Case {
        int isReload;
        int stageLevel, totalLevel;      // after the boot
        int isReloadAfter;
    };
    // All rows go in with stageLevel 1 and totalLevel 5. A request of 1 turns them into 0 and 1
    // and is itself cleared to 0; a value of 2 leaves all three as they were.
    const std::vector<Case> cases = {
        {1, 0, 1, 0},
        {0, 1, 5, 0},
        {2, 1, 5, 2},  // only exactly 1 asks for the reset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isReload);
        GameHarness g(support::ShippedAssets());
        // Marks the flags as already written, so the boot treats this as a later launch; that is
        // why "isSound" is still absent at the end.
        g.prefs().SetInt("isSegmented", 1);
        g.prefs().SetInt("isReload", c.isReload);
        g.prefs().SetInt("stageLevel", 1);
        g.prefs().SetInt("totalLevel", 5);
        g.LoadScene("Boot");
        g.Step(2);
        EXPECT_EQ(g.prefs().GetInt("stageLevel", -1), c.stageLevel);
        EXPECT_EQ(g.prefs().GetInt("totalLevel", -1), c.totalLevel);
        EXPECT_EQ(g.prefs().GetInt("isReload", -1), c.isReloadAfter);
        EXPECT_FALSE(g.prefs().HasKey("isSound"));  // flags already written: none again
    }
}

TEST_F(BootTest, DebugResetRewritesTheFlagsAtOnceAndResetsProgressAtTheNextLaunch) {
    Launch();
    h.prefs().SetInt("stageLevel", 1);
    h.prefs().SetInt("totalLevel", 7);
    h.prefs().SetString("isSound", "SoundOff");
    const size_t opens = h.Events("App_Open").size();
    const int loads = h.engine().sceneLoadsCompleted();

    // What the debug canvas's reset does.
    h.prefs().SetInt("isSegmented", 0);
    segment()->StartDatas(1);
    h.prefs().SetInt("isReload", 1);

    EXPECT_EQ(h.prefs().GetString("isSound", ""), "SoundOn");
    // The mark is back at 1, so the next launch finds the flags written and does not write them
    // again.
    EXPECT_EQ(h.prefs().GetInt("isSegmented", 0), 1);
    EXPECT_EQ(h.prefs().GetInt("totalLevel", 0), 7);  // progress resets only at the next start
    // These steps give a second App_Open or a scene reload the chance to happen; the counts taken
    // before the reset must not move.
    h.Step(3);
    EXPECT_EQ(h.Events("App_Open").size(), opens);
    EXPECT_EQ(h.engine().sceneLoadsCompleted(), loads);

    h.Relaunch();
    Launch();
    // The next boot carries out the request: stageLevel goes from 1 to 0 and totalLevel from 7 to
    // 1. isReload drops to 0, so a further launch would keep its progress.
    EXPECT_EQ(h.prefs().GetInt("stageLevel", -1), 0);
    EXPECT_EQ(h.prefs().GetInt("totalLevel", -1), 1);
    EXPECT_EQ(h.prefs().GetInt("isReload", -1), 0);
}

TEST_F(BootTest, BootSceneAgainKeepsTheFirstInstances) {
    Launch();
    // Plain addresses, kept to show later that the instance is the same object and not an equal
    // replacement.
    auto* ads = game::AdsManager::instance.get();
    auto* analytics = game::AnalyticsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(analytics, nullptr);
    const size_t opens = h.Events("App_Open").size();

    h.LoadScene("Boot");  // its copies remove themselves, the copy's UserSegment with them
    // The copies need these steps to run and remove themselves before the objects are counted.
    h.Step(3);
    EXPECT_EQ(game::AdsManager::instance.get(), ads);
    EXPECT_EQ(game::AnalyticsManager::instance.get(), analytics);
    EXPECT_EQ(h.engine().FindObjectsOfType<game::AdsManager>().size(), 1u);
    EXPECT_EQ(h.engine().FindObjectsOfType<UserSegment>().size(), 1u);
    EXPECT_EQ(h.engine().FindObjectsOfType<game::AnalyticsManager>().size(), 1u);
    EXPECT_EQ(h.Events("App_Open").size(), opens);
    EXPECT_EQ(h.engine().activeSceneName(), "Boot");  // nobody loaded the game scene again
    // The count covers the whole log, the first launch included, so the copy must not have
    // initialised the ads before it went.
    EXPECT_EQ(h.log().Count("Ads: initialising"), 1);
}

}  // namespace
