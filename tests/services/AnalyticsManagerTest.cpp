// The analytics reporter: every event's parameters in order with their kinds, the context values
// read from the preferences, the "Attack" throttle, its log lines and the single-instance rule.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AnalyticsManager.h"
#include "support/GameHarness.h"

namespace {

using game::AnalyticsManager;
using support::AnalyticsLine;
using support::GameHarness;

// "name:kind=value" per parameter, so a test sees order, names, kinds and values at once.
std::vector<std::string> Describe(const AnalyticsLine& line) {
    std::vector<std::string> out;
    for (const auto& [name, value] : line.params) {
        // A value of another kind, such as a bool or null, becomes "?" and so matches no expected
        // string. dump() keeps the quotes of a text and the decimal point of a double, so a zero
        // sent as a double reads 0.0 and one sent as an integer reads 0.
        const char* kind = value.is_string() ? "text" : value.is_number_integer() ? "int" : value.is_number_float() ? "double" : "?";
        out.push_back(name + ":" + kind + "=" + value.dump());
    }
    return out;
}

// Each test begins with the start-up App_Open already recorded, so a test compares counts with one
// taken before the call, or filters by event name, or reads only the last line.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporter = h.Add<AnalyticsManager>("AnalyticsManager");
        h.Step();  // its own start sends App_Open
    }
    // EXPECT is used because ASSERT cannot return from a function that yields a value. The empty
    // line returned after a failure keeps back() from being called on an empty vector.
    AnalyticsLine Last() {
        auto lines = h.Analytics();
        EXPECT_FALSE(lines.empty());
        return lines.empty() ? AnalyticsLine{} : lines.back();
    }
    // User properties sit in the same record as events, so they are skipped; otherwise a property
    // line would be counted as a sent event.
    size_t EventCount() {
        size_t n = 0;
        for (auto& l : h.Analytics()) n += l.isUserProperty() ? 0 : 1;
        return n;
    }
    GameHarness h;
    AnalyticsManager* reporter = nullptr;
};

TEST_F(AnalyticsManagerTest, EveryEventCarriesItsParametersInOrderWithTheirKinds) {
    auto& prefs = h.prefs();
    // Each value differs from what is reported with nothing stored (level 1, empty stage name,
    // vibration Off, sound On, hand Right), so a report that ignored a preference would fail.
    prefs.SetInt("totalLevel", 3);
    prefs.SetString("stageName", "city");
    prefs.SetInt("isVibration", 1);
    prefs.SetString("isSound", "SoundOff");
    prefs.SetInt("BothHand", 0);
    prefs.SetInt("isRightHand", 0);
    prefs.SetInt("isLeftHand", 1);

    // S is the stored level and S1 the level before it, 3 - 1 = 2, which the two revenue events
    // and Watch_Inste report. The other strings are shared because most events repeat the same
    // context, though in different orders.
    const std::string S = "Stage:int=3", S1 = "Stage:int=2", N = "Stage_Name:text=\"city\"";
    const std::string V = "Vibration:text=\"On\"", E = "SE:text=\"Off\"", H = "Hand_Direction:text=\"Left\"";
    const std::string EN = "Enemy_Name:text=\"Bob\"", EU = "Enemy_Num:int=2";
    struct Case {
        std::function<void(AnalyticsManager&)> call;
        std::string event;
        std::vector<std::string> params;
    };
    // The order of the strings is part of the check. Whole numbers passed to TapCount and
    // StageClear must still arrive as doubles, so 1 becomes 1.0. StageGameOver and JustFail both
    // send Stage_Fail and differ only in their parameters: JustFail gives "lose" for 1 and "fall"
    // for 0.
    const std::vector<Case> cases = {
        {[](auto& a) { a.AddOpen(); }, "App_Open", {S}},
        {[](auto& a) { a.StageStart(); }, "Stage_Start", {N, S, V, E, H}},
        {[](auto& a) { a.StageClear(0); }, "Stage_Clear", {N, S, V, E, H, "AvgFPS:double=0.0"}},
        {[](auto& a) { a.BattleClear("Bob", 2); }, "Battle_Clear", {N, S, V, E, H, EN, EU}},
        {[](auto& a) { a.AttackEnemy("true", "Bob", 2); }, "Attack", {S, N, "Defeat:text=\"true\"", EN, EU, V, E, H}},
        {[](auto& a) { a.StageGameOver(4); }, "Stage_Fail", {N, "Enemy_Num:int=4", H, S}},
        {[](auto& a) { a.EnemyAttack("", 3); }, "Enemy_Attack", {S, N, "Enemy_Num:int=3", H, "Enemy_Name:text=\"\""}},
        {[](auto& a) { a.WatchBanner(0); }, "Watch_Banner", {S, N, "CanWatch:text=\"true\""}},
        {[](auto& a) { a.RevenueBanner(500.0f); }, "Revenue_Banner", {"ecpm:double=500.0", S1, N}},
        {[](auto& a) { a.BattleStart("Bob", 2); }, "Battle_Start", {N, S, V, E, H, EN, EU}},
        {[](auto& a) { a.StageRestart(); }, "Stage_Restart", {N, S}},
        {[](auto& a) { a.JustFail(1); }, "Stage_Fail", {S, N, "Type:text=\"lose\""}},
        {[](auto& a) { a.JustFail(0); }, "Stage_Fail", {S, N, "Type:text=\"fall\""}},
        {[](auto& a) { a.WatchInste(0); }, "Watch_Inste", {S1, N, "CanWatch:text=\"true\""}},
        {[](auto& a) { a.WatchInste(1); }, "Watch_Inste", {S1, N, "CanWatch:text=\"false\""}},
        {[](auto& a) { a.RevenueInste(0.5f); }, "Revenue_Inste", {"ecpm:double=0.5", S1, N}},
        {[](auto& a) { a.TapCount("true", 1, 2, 3, 4, 5.5, "Bob", 2); },
         "Tap_Count",
         {S, N, "in_battle:text=\"true\"", "X_coordinate:double=1.0", "Y_coordinate:double=2.0",
          "X_ground_coordinate:double=3.0", "Y_ground_coordinate:double=4.0", "Z_ground_coordinate:double=5.5", EN, V,
          E, H, EU}},
        {[](auto& a) { a.SwipeQuickly(); }, "Quick_Swipe", {S, N}},
        {[](auto& a) { a.DispGuidance(); }, "Disp_Guidance", {S, N}},
        {[](auto& a) { a.GrabObject("chair"); }, "Grab_Object", {S, N, "Object_Name:text=\"chair\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Exactly one new event is required before Last() is read. If nothing was sent, Last()
        // would return the previous case's event, so the ASSERT ends the test there.
        size_t before = EventCount();
        c.call(*reporter);
        ASSERT_EQ(EventCount(), before + 1);
        AnalyticsLine line = Last();
        EXPECT_EQ(line.event, c.event);
        EXPECT_EQ(Describe(line), c.params);
    }
}

TEST_F(AnalyticsManagerTest, WatchBannerSendsNothingForANonZeroArgument) {
    size_t before = EventCount();
    // This differs from WatchInste, which still sends its event for 1, with CanWatch "false".
    reporter->WatchBanner(1);
    EXPECT_EQ(EventCount(), before);
}

TEST_F(AnalyticsManagerTest, ContextValuesFollowThePreferences) {
    struct Case {
        const char* what;
        std::function<void(platform::PrefsStore&)> set;
        std::string vibration, sound, hand;
    };
    // An absent isRightHand counts as 1, which is why the first case gives Right and why other
    // hands need it set to 0 or BothHand set to 1. Only the exact text "SoundOff" turns the sound
    // Off here; "loud" still reads On. Vibration 2 reads On just as 1 does.
    const std::vector<Case> cases = {
        {"nothing stored", [](auto&) {}, "Off", "On", "Right"},
        {"no hand at all", [](auto& p) { p.SetInt("isRightHand", 0); }, "Off", "On", ""},
        {"both wins", [](auto& p) { p.SetInt("BothHand", 1); p.SetInt("isLeftHand", 1); }, "Off", "On", "Both"},
        {"left only", [](auto& p) { p.SetInt("isRightHand", 0); p.SetInt("isLeftHand", 1); }, "Off", "On", "Left"},
        {"sound on", [](auto& p) { p.SetString("isSound", "SoundOn"); }, "Off", "On", "Right"},
        {"sound other text", [](auto& p) { p.SetString("isSound", "loud"); }, "Off", "On", "Right"},
        {"sound off", [](auto& p) { p.SetString("isSound", "SoundOff"); }, "Off", "Off", "Right"},
        {"vibration 2", [](auto& p) { p.SetInt("isVibration", 2); }, "On", "On", "Right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys are removed so that each case starts from absent values. Without this, the
        // isRightHand 0 of "left only" would last into "sound on", which would then report Left
        // instead of Right.
        for (const char* key : {"isVibration", "isSound", "BothHand", "isRightHand", "isLeftHand"})
            h.prefs().DeleteKey(key);
        c.set(h.prefs());
        reporter->StageStart();
        AnalyticsLine line = Last();
        EXPECT_EQ(line.param("Vibration"), c.vibration);
        EXPECT_EQ(line.param("SE"), c.sound);
        EXPECT_EQ(line.param("Hand_Direction"), c.hand);
        EXPECT_EQ(line.param("Stage"), 1);  // "totalLevel" defaults to 1
        EXPECT_EQ(line.param("Stage_Name"), "");
    }
}

// With no stored level the default 1 applies, so a revenue event reports 1 - 1 = 0 while
// Watch_Banner reports the level itself, 1.
TEST_F(AnalyticsManagerTest, RevenueOnLevelOneReportsStageZero) {
    reporter->RevenueBanner(1.5f);
    EXPECT_EQ(Last().param("Stage"), 0);
    reporter->WatchBanner(0);
    EXPECT_EQ(Last().param("Stage"), 1);

    // The level before is taken in 32 bits: the lowest level wraps instead of overflowing.
    h.prefs().SetInt("totalLevel", std::numeric_limits<int32_t>::min());
    reporter->RevenueInste(1.5f);
    // -2147483648 minus 1 wraps round to 2147483647.
    EXPECT_EQ(Last().param("Stage"), std::numeric_limits<int32_t>::max());
}

TEST_F(AnalyticsManagerTest, AttackThrottleDropsFalseReportsForTwentyPhysicsSteps) {
    // Reads the record again at each call, so it gives the current number of sent Attack events.
    auto attacks = [&] { return h.Events("Attack").size(); };
    reporter->AttackEnemy("true", "A", 2);  // starts the count
    EXPECT_EQ(attacks(), 1u);
    EXPECT_EQ(h.log().Count("AttackEnemy"), 1);

    h.StepPhysics(10);
    reporter->AttackEnemy("false", "A", 2);
    EXPECT_EQ(attacks(), 1u);
    EXPECT_EQ(h.log().Count("AttackEnemy"), 1);  // the line is written only when sent

    // Sent at step 10. Had it restarted the count, the count would run to step 30 and the "false"
    // report at step 20 below would be dropped.
    reporter->AttackEnemy("true", "A", 3);  // always sent, does not restart the count
    EXPECT_EQ(attacks(), 2u);

    h.StepPhysics(9);  // 19 steps since the first report
    reporter->AttackEnemy("false", "A", 2);
    EXPECT_EQ(attacks(), 2u);

    h.StepPhysics(1);  // the 20th step ends the count
    reporter->AttackEnemy("false", "A", 2);
    EXPECT_EQ(attacks(), 3u);
    EXPECT_EQ(h.Events("Attack").back().param("Defeat"), "false");

    // No physics step has passed since the last report, so this one falls inside the count which
    // that "false" report began.
    reporter->AttackEnemy("false", "A", 2);  // that report started a new count
    EXPECT_EQ(attacks(), 3u);
}

TEST_F(AnalyticsManagerTest, LogLinesCarryTheirValues) {
    struct Case {
        std::function<void(AnalyticsManager&)> call;
        std::string line;
    };
    // The values are joined to the text without a separator, the level in front for StageClear and
    // the argument at the end for others. Floats appear without trailing zeros, so 500.0f is
    // written as 500.
    const std::vector<Case> cases = {
        {[](auto& a) { a.StageClear(0); }, "1StageClear"},  // "StageLevel", never written, defaults to 1
        {[](auto& a) { a.StageGameOver(5); }, "StageGameOver5"},
        {[](auto& a) { a.EnemyAttack("", 3); }, "EnemyAttack3"},
        {[](auto& a) { a.WatchInste(0); }, "WatchInstePPPPP"},
        {[](auto& a) { a.RevenueBanner(500.0f); }, "RevenueBanner500"},
        {[](auto& a) { a.RevenueInste(0.5f); }, "RevenueInste0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied before the call, so a line left by the start or by an earlier case cannot
        // satisfy this one.
        h.log().Clear();
        c.call(*reporter);
        bool found = false;
        // Level and whole text must both match; a longer line that merely contains the expected
        // text does not count.
        for (auto& l : h.log().lines()) found = found || (l.level == platform::LogLevel::Info && l.text == c.line);
        EXPECT_TRUE(found);
    }
}

TEST(AnalyticsManagerStart, AppOpenFollowsTheUserPropertyAndIsSentOncePerProcess) {
    GameHarness h;
    // Both preferences are stored before the component is added, because its start reads them for
    // the user property and for the Stage of App_Open.
    h.prefs().SetString("StageChange", "Gradient");
    h.prefs().SetInt("totalLevel", 4);
    auto* first = h.Add<AnalyticsManager>("AnalyticsManager");
    h.Add<AnalyticsManager>("AnalyticsManager");  // a later copy removes its whole object
    h.Step(3);

    auto lines = h.Analytics();
    // Exactly two lines after three frames: the second component added neither a property nor an
    // App_Open, and the first did not repeat its own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].isUserProperty());
    EXPECT_EQ(lines[0].userProperty, "StageChange");
    EXPECT_EQ(lines[0].value, "Gradient");
    EXPECT_EQ(lines[1].event, "App_Open");
    EXPECT_EQ(lines[1].param("Stage"), 4);
    EXPECT_EQ(first->isInit, 1);
    EXPECT_EQ(AnalyticsManager::instance.get(), first);
    EXPECT_EQ(h.engine().FindObjectsOfType<AnalyticsManager>().size(), 1u);
}

TEST(AnalyticsManagerStart, SceneSetIsInitSkipsTheOwnAppOpen) {
    GameHarness h;
    // Set before the first step, so the start already finds 1, the value that the flag holds after
    // a normal App_Open.
    h.Add<AnalyticsManager>("AnalyticsManager")->isInit = 1;
    h.Step(2);
    EXPECT_TRUE(h.Events("App_Open").empty());
}

}  // namespace
