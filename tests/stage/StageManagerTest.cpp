// The stage flow through the real scenes: spawn and count, the count-down to the clear and the
// reload 59 physics steps later, the game over, level skips, reloads and the Continue rule.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/UI.h"
#include "stage/StageManager.h"
#include "stage/StageParamater.h"
#include "stage/TimeManager.h"
#include "support/GameHarness.h"

namespace {

using game::StageManager;
using platform::LocalAdMediation;
using support::GameHarness;

// Boots the game ("Boot" hands over to "HandPhysics") and reads the stage as a player sees it.
// The stage list of "HandPhysics": "city", then "park", three enemies each.
class Stage {
public:
    // The hook runs after the flag is written and before "Boot" loads, so the levels and indices a
    // test plants are in the store when the stage start reads them. An empty function is skipped
    // and leaves the store at its defaults.
    explicit Stage(std::function<void(platform::PrefsStore&)> before = {}) {
        h.prefs().SetInt("isSegmented", 1);  // flags are not under test here
        if (before) before(h.prefs());
        h.LoadScene("Boot");
        h.Step(2);
    }
    // Looked up anew on each call: a reload builds a new scene with a new manager, so a reference
    // kept from before the reload must not be used after it.
    StageManager& manager() {
        auto* go = h.engine().Find("StageManager");
        EXPECT_NE(go, nullptr);
        return *go->GetComponent<StageManager>();
    }
    std::string counter() { return h.engine().Find("Canvas/EnemyCounter")->GetComponent<platform::Text>()->text; }
    std::string stageName() {
        auto* p = h.engine().FindObjectOfType<game::StageParamater>();
        return p ? p->stageName : "<none>";
    }
    // What an enemy's death does.
    void Kill(int n = 1) {
        // Only the manager's count goes down. The enemy objects stay in the scene, still active,
        // so a recount would find them again.
        for (int i = 0; i < n; ++i) manager().CountDownEnemy();
    }
    // The defaults here and in stageLevel() are what an unwritten store means to these tests:
    // level 1 on the first stage of the list.
    int level() { return h.prefs().GetInt("totalLevel", 1); }
    int stageLevel() { return h.prefs().GetInt("stageLevel", 0); }
    // Counts the starts since the harness was made: 1 after the boot, 2 once one reload has
    // finished and the new stage has started.
    size_t starts() { return h.Events("Stage_Start").size(); }

    GameHarness h{support::ShippedAssets()};
};

// Each case boots a fresh game with one stored index and compares what was spawned, counted,
// logged and reported. Indices 0 to 5 fit the list, so 6 and -1 test both sides of the range.
TEST(StageStart, SpawnsTheStoredTemplateCountsItsEnemiesAndReportsTheStart) {
    struct Case {
        int stored;  // "stageLevel"; -100: never written
        std::string stage, counter;
        bool warning;
    };
    const std::vector<Case> cases = {
        {-100, "city", "3/3", false},
        {1, "park", "3/3", false},
        {6, "city", "3/3", true},  // outside the list of six: the first stage, with a warning
        {-1, "city", "3/3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // For -100 the key stays absent, which tests the default. Storing 0 would give the same
        // stage but by another path.
        Stage s([&](auto& p) {
            if (c.stored != -100) p.SetInt("stageLevel", c.stored);
        });
        EXPECT_EQ(s.stageName(), c.stage);
        EXPECT_EQ(s.counter(), c.counter);
        // enemyNum starts at 1 and rises with each death, so 1 means that no enemy has been
        // counted down yet.
        EXPECT_EQ(s.manager().enemyNum, 1);
        // Compared with the flag rather than only expected, so a warning for a valid index fails
        // the case too.
        EXPECT_EQ(s.h.log().Contains(platform::LogLevel::Warning, "stageLevel"), c.warning);
        auto* root = s.h.engine().FindObjectOfType<game::StageParamater>()->gameObject();
        EXPECT_EQ(root->transform().parent()->gameObject()->name(), "Stage");

        auto starts = s.h.Events("Stage_Start");
        ASSERT_EQ(starts.size(), 1u);
        // The vector comparison fixes the parameters' order as well as their names.
        EXPECT_EQ(starts[0].paramNames(),
                  (std::vector<std::string>{"Stage_Name", "Stage", "Vibration", "SE", "Hand_Direction"}));
        // The pick is random, so only its range of 0 to 2 can be checked.
        const int pick = s.manager().randomPictureNum;
        EXPECT_TRUE(pick >= 0 && pick < 3) << pick;
    }
}

// The clear has two halves: counters and event change inside the last count-down, while the reload
// waits for physics steps. The test checks the first half before it steps at all.
TEST(StageClear, LastCountDownAdvancesTheCountersAtOnceAndReloads59StepsLater) {
    Stage s;
    s.Kill(2);
    EXPECT_EQ(s.counter(), "1/3");
    EXPECT_TRUE(s.h.Events("Stage_Clear").empty());

    s.Kill();
    EXPECT_EQ(s.counter(), "0/3");
    EXPECT_EQ(s.stageLevel(), 1);
    EXPECT_EQ(s.level(), 2);
    auto clears = s.h.Events("Stage_Clear");
    ASSERT_EQ(clears.size(), 1u);
    // The store already holds level 2 here, yet the event carries 1, the level that was played.
    EXPECT_EQ(clears[0].param("Stage"), 1);  // sent before the counters advance
    EXPECT_EQ(clears[0].param("AvgFPS"), 0.0);

    s.Kill();  // a death after the clear clears nothing more but still counts
    EXPECT_EQ(s.h.Events("Stage_Clear").size(), 1u);
    // 1 at the start plus four deaths, the late one included, gives 5.
    EXPECT_EQ(s.manager().enemyNum, 5);
    EXPECT_EQ(s.level(), 2);

    // 58 steps without a pending load and one more with it pin the delay to exactly 59 steps.
    s.h.StepPhysics(58);
    EXPECT_FALSE(s.h.engine().sceneLoadPending());
    EXPECT_TRUE(s.h.log().Contains("ShowAd  2"));
    s.h.StepPhysics(1);
    EXPECT_TRUE(s.h.engine().sceneLoadPending());

    // The load is only pending so far. These frames complete it and let the new stage start.
    s.h.Step(2);
    EXPECT_EQ(s.stageName(), "park");
    EXPECT_EQ(s.counter(), "3/3");
    EXPECT_EQ(s.starts(), 2u);
    // manager() finds the new scene's object here, so this reads the new manager's flag and not
    // the cleared one's.
    EXPECT_EQ(s.manager().isClear, 0);
}

// The two counters part ways at the end of the list: stage index 5 is followed by 0, while the
// level simply goes from 6 to 7.
TEST(StageClear, ClearingTheLastTemplateWrapsToTheFirstWhileTheLevelGrows) {
    Stage s([](auto& p) {
        p.SetInt("stageLevel", 5);  // the last of the six
        p.SetInt("totalLevel", 6);
    });
    s.Kill(3);
    EXPECT_EQ(s.stageLevel(), 0);
    EXPECT_EQ(s.level(), 7);
}

// Three enemies are counted at the start and one is then switched off. The recount lowers the
// remaining number to 2 but not the total, so the next death shows "1/3" and the one after it
// clears the stage, taking the level from 1 to 2.
TEST(StageClear, RecountOnTheTenthStepKeepsTheStartCountAsDenominator) {
    Stage s;
    s.h.engine().FindGameObjectsWithTag("Enemy").back()->SetActive(false);  // as the roster does
    s.h.StepPhysics(10);
    EXPECT_EQ(s.manager().enemyCount, 2);
    s.Kill();
    EXPECT_EQ(s.counter(), "1/3");
    s.Kill();
    EXPECT_EQ(s.level(), 2);  // the recount decides the clear
}

TEST(StageClear, TestStageOnlyUpdatesTheCounter) {
    Stage s;
    // A fresh stage whose scene data marks it a test stage (nothing is spawned).
    s.manager().ReloadScene();
    s.h.Step(2);  // the new scene is built; its start has not run yet
    // Guards the timing: were the new stage already started, setting isTest below would come too
    // late to affect the spawn.
    ASSERT_EQ(s.starts(), 1u);
    s.manager().isTest = 1;
    s.h.Step();
    ASSERT_EQ(s.starts(), 2u);
    // With nothing spawned, both the remaining number and the total are 0.
    EXPECT_EQ(s.counter(), "0/0");
    EXPECT_EQ(s.manager().randomPictureNum, 0);
    s.Kill();
    // The count has no floor at zero in a test stage. It goes on to -1, and neither a clear nor a
    // change of enemyNum follows.
    EXPECT_EQ(s.counter(), "-1/0");
    EXPECT_EQ(s.manager().enemyNum, 1);
    EXPECT_TRUE(s.h.Events("Stage_Clear").empty());
    EXPECT_EQ(s.level(), 1);
}

// One enemy is killed first so that the reported number of enemies differs from the starting
// three. Level 4 likewise differs from the default, so a report that ignored the store would show.
TEST(StageGameOver, ForcesNormalTimeReportsTheFailureAndReplaysTheLevel) {
    Stage s([](auto& p) { p.SetInt("totalLevel", 4); });
    s.Kill();
    // Slow time is set by hand, scale and step both, to show that the first physics step after the
    // defeat puts both back.
    platform::Time::set_timeScale(0.5f);
    platform::Time::set_fixedDeltaTime(0.01f);
    s.manager().GameOverScene();
    s.h.StepPhysics(1);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::Time::fixedDeltaTime(), 0.02f);

    // 1 step above, 57 here and 1 below make the 59. After 58 no failure has been reported yet.
    s.h.StepPhysics(57);
    EXPECT_TRUE(s.h.Events("Stage_Fail").empty());
    s.h.StepPhysics(1);  // the 59th step after the flag
    auto fails = s.h.Events("Stage_Fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].paramNames(), (std::vector<std::string>{"Stage_Name", "Enemy_Num", "Hand_Direction", "Stage"}));
    // Enemies left, not enemies beaten: three less the one killed above.
    EXPECT_EQ(fails[0].param("Enemy_Num"), 2);
    EXPECT_EQ(fails[0].param("Stage"), 4);

    s.h.Step();
    EXPECT_EQ(s.starts(), 2u);
    EXPECT_EQ(s.stageName(), "city");  // the same level again
    EXPECT_EQ(s.counter(), "3/3");
    EXPECT_EQ(s.level(), 4);
}

// A defeat is already counting down when the last enemy falls. Its 59th step would come within the
// 59 that the clear waits, so an empty "Stage_Fail" list shows that the clear cancelled it.
TEST(StageGameOver, DoesNothingOnceTheStageIsCleared) {
    Stage s;
    s.manager().GameOverScene();
    s.h.StepPhysics(20);  // the defeat's own reload would come 39 steps later
    s.Kill(3);
    s.h.StepPhysics(59);
    s.h.Step(2);
    EXPECT_TRUE(s.h.Events("Stage_Fail").empty());
    EXPECT_EQ(s.starts(), 2u);
    EXPECT_EQ(s.stageName(), "park");
    EXPECT_EQ(s.level(), 2);
    // 80 steps are longer than the 59-step wait, so a count-down left over from the old stage
    // would have fired by now.
    s.h.StepPhysics(80);
    EXPECT_EQ(s.starts(), 2u);  // no second reload
}

TEST(StageLoads, RequestsForThePendingLoadJoinIt) {
    Stage s;
    // The boot has already completed loads of its own, so the test compares against this number
    // rather than an absolute one.
    const int loads = s.h.engine().sceneLoadsCompleted();
    s.Kill(3);
    // Continue requests the load before the clear's 59 steps are up. The two reload calls then
    // find it pending and must not add another.
    s.manager().ContinueButtoClick();
    s.manager().ReloadScene();
    s.manager().ReloadScene();
    s.h.Step(3);
    EXPECT_EQ(s.h.engine().sceneLoadsCompleted(), loads + 1);
    EXPECT_EQ(s.starts(), 2u);
    s.h.StepPhysics(80);  // the cleared stage's own reload went with it
    EXPECT_EQ(s.starts(), 2u);
    EXPECT_EQ(s.stageName(), "park");
}

// The death before the reload is forgotten, since the new scene spawns its three enemies again,
// but the stored level 3 and stage index 0 stay as they were.
TEST(StageLoads, ReloadKeepsTheCounters) {
    Stage s([](auto& p) { p.SetInt("totalLevel", 3); });
    s.Kill();
    s.manager().ReloadScene();
    s.h.Step(3);
    EXPECT_EQ(s.starts(), 2u);
    EXPECT_EQ(s.counter(), "3/3");
    EXPECT_EQ(s.level(), 3);
    EXPECT_EQ(s.stageLevel(), 0);
}

// Next adds one to everything: the stage wraps after 5, the position after 1 and the player
// position after 2, while the level stops at the largest int instead of overflowing. Back
// subtracts one: the stage wraps from 0 to 5, the two positions stay at 0 and the level does not
// go below 1. So "back from park" turns 1, 5, 1, 2 into 0, 4, 0, 1.
TEST(StageSkip, NextAndBackWriteTheCountersOfTheStageLeft) {
    struct Case {
        const char* what;
        bool next;
        int stage, level, position, playerPosition;               // before
        int stageAfter, levelAfter, positionAfter, playerAfter;   // after
    };
    const std::vector<Case> cases = {
        {"next from city", true, 0, 1, 0, 0, 1, 2, 1, 1},
        {"next wraps the indices", true, 0, 1, 1, 2, 1, 2, 0, 0},
        {"next from the last stage", true, 5, 3, 0, 1, 0, 4, 1, 2},
        {"back from the first stage keeps level 1", false, 0, 1, 0, 0, 5, 1, 0, 0},
        {"back from a stored level below 1", false, 1, -5, 0, 0, 0, 1, 0, 0},
        {"next at the highest level stays there", true, 0, std::numeric_limits<int>::max(), 0, 0, 1,
         std::numeric_limits<int>::max(), 1, 1},
        {"back from park", false, 1, 5, 1, 2, 0, 4, 0, 1},
    };
    const char* const names[] = {"city", "park", "furniture", "devices", "beam", "water"};  // the shipped list
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The position keys carry the name of the stage being left, not of the one the skip leads
        // to.
        const std::string K = names[c.stage];
        Stage s([&](auto& p) {
            p.SetInt("stageLevel", c.stage);
            p.SetInt("totalLevel", c.level);
            p.SetInt(K + "PositionIndex", c.position);
            p.SetInt(K + "PlayerPositionIndex", c.playerPosition);
        });
        if (c.next)
            s.manager().NextButton();
        else
            s.manager().BackButton();
        // The default of -9 matches no expected value, so a key that was not written fails the
        // comparison.
        auto& p = s.h.prefs();
        EXPECT_EQ(p.GetInt("stageLevel", -9), c.stageAfter);
        EXPECT_EQ(p.GetInt("totalLevel", -9), c.levelAfter);
        EXPECT_EQ(p.GetInt(K + "PositionIndex", -9), c.positionAfter);
        EXPECT_EQ(p.GetInt(K + "PlayerPositionIndex", -9), c.playerAfter);
        EXPECT_TRUE(s.h.engine().sceneLoadPending());

        // The skip ends the stage: no further press, no clear.
        s.manager().NextButton();
        // Three deaths would clear the stage and advance both counters if the skip had not ended
        // it.
        s.Kill(3);
        EXPECT_EQ(p.GetInt("stageLevel", -9), c.stageAfter);
        EXPECT_EQ(p.GetInt("totalLevel", -9), c.levelAfter);
        EXPECT_TRUE(s.h.Events("Stage_Clear").empty());

        s.h.Step(3);
        EXPECT_EQ(s.stageName(), names[c.stageAfter]);
        EXPECT_EQ(s.starts(), 2u);
    }
}

// The clear has already moved the counters to stage 1 and level 2, so a press that still acted
// would move them a second time. The absent key shows that no position was advanced either.
TEST(StageSkip, ButtonsDoNothingAfterTheClear) {
    Stage s;
    s.Kill(3);
    s.manager().NextButton();
    s.manager().BackButton();
    EXPECT_EQ(s.stageLevel(), 1);
    EXPECT_EQ(s.level(), 2);
    EXPECT_FALSE(s.h.prefs().HasKey("cityPositionIndex"));
}

// The cases pin two limits. Exactly 30 seconds gives no ad and 30.01 does, so the comparison is
// strict. With the first-level switch "On", level 2, which means level 1 was just cleared, gives
// none even at 31 seconds.
TEST(StageContinue, ShowsAnAdOnlyAfterThirtySecondsAndNotRightAfterTheFirstLevel) {
    struct Case {
        float elapsed;
        const char* firstLevelNoAds;
        int level;  // "totalLevel" at the Continue, after the clear advanced it
        bool ad;
    };
    const std::vector<Case> cases = {
        {30.0f, "Off", 3, false},
        {30.01f, "Off", 3, true},
        {31.0f, "On", 2, false},
        {31.0f, "On", 3, true},
        {31.0f, "Off", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.elapsed << " " << c.firstLevelNoAds << " " << c.level);
        Stage s;
        s.h.StepSeconds(1.5);  // the interstitial has loaded
        const std::string unit = s.h.game().services().settings().interstitialUnitId;
        // Without a loaded ad the cases that expect none would pass for the wrong reason.
        ASSERT_TRUE(s.h.ads().IsInterstitialReady(unit));
        s.h.prefs().SetInt("totalLevel", c.level);
        s.manager().FirstLevelNoAds = c.firstLevelNoAds;
        // Written directly, so the cases can sit right at the limit without playing 30 seconds.
        s.h.engine().Find("TimeManager")->GetComponent<game::TimeManager>()->elapsedTime = c.elapsed;

        s.manager().ContinueButtoClick();
        EXPECT_EQ(s.h.ads().interstitialState(unit) == LocalAdMediation::InterstitialState::Showing, c.ad);
        // The next stage is requested whether or not an ad shows.
        EXPECT_TRUE(s.h.engine().sceneLoadPending());
        // The line is logged even in the cases without an ad, so its count tells how often the
        // button acted, not how many ads were shown.
        EXPECT_EQ(s.h.log().Count("ShowAd"), 1);
        s.manager().ContinueButtoClick();  // acts once
        EXPECT_EQ(s.h.log().Count("ShowAd"), 1);
    }
}

// The press returns before it marks anything: isNext stays 0 and no load is requested.
TEST(StageContinue, DoesNothingWithoutTheClearDisplay) {
    Stage s;
    s.manager().ClearDisplay = "Off";
    s.manager().ContinueButtoClick();
    EXPECT_FALSE(s.h.engine().sceneLoadPending());
    EXPECT_EQ(s.manager().isNext, 0);
}

TEST(StageSlowMotion, ModesWriteTimeScaleAndStepTogether) {
    Stage s;
    StageManager& m = s.manager();
    m.ForceSlowMotion();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.02f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.0008f);
    EXPECT_EQ(m.attackSlowEffect, 1);
    // 0.025 s of game time at a scale of 0.02 takes 1.25 s of real time, so 1.3 s lets the fade
    // finish.
    s.h.StepSeconds(1.3);  // the overlay fades on game time: 0.025 s of it
    auto* overlay = s.h.engine().Find("Canvas/SlowEffect")->GetComponent<platform::Image>();
    EXPECT_NEAR(overlay->color.a, 0.3f, 1e-4);

    // 7 is only a marker. StopSlowMotion clears it while NewHandSlow is "On" and leaves it alone
    // once that is "Off", as checked further down.
    m.hitBuffer = 7;
    m.StopSlowMotion();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(m.attackSlowEffect, 0);
    EXPECT_EQ(m.hitBuffer, 0);  // "NewHandSlow" is "On" in the scene
    s.h.Step(3);
    EXPECT_NEAR(overlay->color.a, 0.0f, 1e-4);

    m.NewHandSlow = "Off";
    m.hitBuffer = 7;
    m.StopSlowMotion();
    EXPECT_EQ(m.hitBuffer, 7);

    m.StartCoroutine(m.StartSlowMotionNew());
    s.h.Step(2);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.05f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.002f);
    EXPECT_EQ(m.slowBuffer, 1);

    // Started without a stop in between, so the values of the later mode must replace those of the
    // earlier one.
    m.StartCoroutine(m.StartSlowMotion());
    s.h.Step(3);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.004f);
}

TEST(StageSlowMotion, StopBeforeTheTweenCompletesLeavesNormalTime) {
    Stage s;
    StageManager& m = s.manager();
    m.StartCoroutine(m.StartSlowMotion());
    // Once the routine resumes, the zero-length tween applies its time scale; its completion (the
    // step of 0.004) waits for its first update.
    for (int i = 0; i < 5 && platform::Time::timeScale() == 1.0f; ++i) s.h.Step();
    // These two checks make sure the stop falls in the gap: the scale is already slow while the
    // step is still normal. They also fail the test if the loop above ran out of frames before the
    // routine resumed.
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0.1f);
    ASSERT_FLOAT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
    m.StopSlowMotion();
    // A completion that survived the stop would set the step to 0.004 during these frames.
    s.h.Step(5);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
