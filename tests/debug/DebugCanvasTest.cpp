// The hidden debug canvas: the tap regions, the code matcher shared by taps and code buttons, the
// open and close tweens with their stored flag, sending the app away, the level changers and the
// data reset.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "debug/DebugCanvasController.h"
#include "debug/DebugTestText.h"
#include "platform/ui/UI.h"
#include "support/GameHarness.h"

namespace {

using game::DebugCanvasController;
using platform::GameObject;
using platform::Vector3;
using support::GameHarness;
using support::HarnessOptions;

// The code of a fresh settings.json.
const std::vector<int> kCode = {1, 3, 7, 9, 1, 3, 5};

// The centre of a region on a 540 x 960 screen (x from the left, y from the bottom).
platform::Vector2 RegionCentre(int region) {
    // Regions count from 1, row by row from the top. Region 6 gives column 2 and row 1, so its
    // centre is (450, 480).
    const int col = (region - 1) % 3, rowFromTop = (region - 1) / 3;
    return {180.0f * static_cast<float>(col) + 90.0f, 960.0f - (320.0f * static_cast<float>(rowFromTop) + 160.0f)};
}

// A controller on an always-active object, driving a canvas and a level-changer panel.
struct Fixture {
    // The callback runs after the game has launched but before the controller exists, so the
    // controller starts with the preferences it wrote.
    explicit Fixture(std::function<void(platform::PrefsStore&)> before = {}) {
        if (before) before(h.prefs());
        // The controller sits on the parent of the canvas, not on the canvas itself, so hiding the
        // canvas leaves it running and able to match the next code.
        GameObject* tools = h.Create("DebugTools");
        canvas = h.Create("DebugCanvas", &tools->transform());
        levelChangers = h.Create("LevelChangers", &canvas->transform());
        controller = tools->AddComponent<DebugCanvasController>();
        controller->DebugCanvas = canvas;
        controller->LevelChangers = levelChangers;
        h.Step();
    }
    void TapRegion(int region) {
        auto p = RegionCentre(region);
        h.Tap(p.x, p.y);
    }
    // Reads the file on disk instead of the live store, so it shows what has really been saved.
    // Parsing is told not to throw; unreadable text or a missing key gives -1, which no test here
    // stores as a flag or a count.
    int Stored(const std::string& key) {
        auto doc = nlohmann::json::parse(support::ReadText(h.DataFile("prefs.json")), nullptr, false);
        return doc.is_object() ? doc.value(key, -1) : -1;
    }
    bool open() const { return canvas->activeSelf(); }

    GameHarness h;
    GameObject* canvas = nullptr;
    GameObject* levelChangers = nullptr;
    DebugCanvasController* controller = nullptr;
};

TEST(DebugCanvasRegions, ThreeByThreeGridFromTheTopLeftAndMinusOneOffIt) {
    // Cells are a third of the screen in whole pixels. At 3200 high a cell is 1066, so three cover
    // rows 0 to 3197: y 3197 is in the top row, and 3198 is off the grid. A side of 2 gives cells
    // of size 0, and every point is then -1.
    struct Case { int w, h; float x, y; int region; };
    const std::vector<Case> cases = {
        {1080, 1920, 100, 1800, 1}, {1080, 1920, 540, 960, 5}, {1080, 1920, 1000, 100, 9},
        {1080, 1920, 0, 0, 7}, {1080, 1920, 1079, 1919, 3}, {1080, 1920, 400, 700, 5},
        {1440, 3200, 700, 3197, 2}, {1440, 3200, 700, 3198, -1}, {1440, 3200, 700, 3199, -1},  // cellH 1066
        {800, 600, 797, 300, 6}, {800, 600, 798, 300, -1}, {800, 600, 799, 10, -1},            // cellW 266
        {540, 960, -200, 480, -1}, {540, 960, 270, -400, -1}, {540, 960, 540, 480, -1},        // off the screen
        {540, 960, -1, 480, 4}, {540, 960, 270, -1, 8},  // divisions truncate toward zero
        {2, 2, 1, 1, -1}, {2, 900, 1, 450, -1}, {900, 2, 450, 1, -1},                          // no grid
    };
    // The screen size is fixed when the harness is built, so each case needs its own game.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at (" << c.x << ", " << c.y << ")");
        HarnessOptions o;
        o.screenWidth = c.w;
        o.screenHeight = c.h;
        GameHarness h(o);
        auto* controller = h.Add<DebugCanvasController>("DebugTools");
        EXPECT_EQ(controller->GetTappedRegion(c.x, c.y), c.region);
    }
}

TEST(DebugCanvasCode, TappedCodeOpensWithATweenAndCloseHidesItAfterItsTween) {
    Fixture f;
    EXPECT_FALSE(f.open());
    // Enters six of the seven values; the canvas must stay closed until the last one.
    for (size_t i = 0; i + 1 < kCode.size(); ++i) f.TapRegion(kCode[i]);
    EXPECT_FALSE(f.open());
    f.TapRegion(kCode.back());
    EXPECT_TRUE(f.open());
    EXPECT_EQ(f.Stored("DebugCanvasOpen"), 1);  // saved to storage at once
    // The canvas is active as soon as the code matches, but the tween has only begun, so it is
    // still below full size.
    EXPECT_LT(f.canvas->transform().localScale().x, 1.0f);
    f.h.StepSeconds(0.5);
    EXPECT_EQ(f.canvas->transform().localScale(), Vector3(1, 1, 1));
    // Exactly one match is logged, so the frames stepped since the last tap did not match the code
    // a second time.
    EXPECT_EQ(f.h.log().Count("シーケンスが完全に一致しました"), 1);
    EXPECT_TRUE(f.controller->inputSequence.empty());

    f.controller->CloseCanvas();
    // The two steps bracket the closing tween: after 0.4 seconds it is still running, and by 0.55
    // it has ended. The canvas stays active and the stored flag stays 1 until that end.
    f.h.StepSeconds(0.4);
    EXPECT_TRUE(f.open());
    EXPECT_EQ(f.Stored("DebugCanvasOpen"), 1);
    f.h.StepSeconds(0.15);
    EXPECT_FALSE(f.open());
    EXPECT_EQ(f.Stored("DebugCanvasOpen"), 0);

    for (int region : kCode) f.TapRegion(region);  // the progress started empty again
    EXPECT_TRUE(f.open());
}

// A wrong value clears the progress, then counts as the first entry if it equals the code's first
// value. In 1 3 7 1 the second 1 is wrong, as 9 was due, but it leaves a progress of one, and 3 7
// 9 1 3 5 completes the code.
TEST(DebugCanvasCode, WrongEntryRestartsAndCountsWhenItIsTheFirstValue) {
    struct Case { std::string what; std::vector<int> entries; bool opens; };
    const std::vector<Case> cases = {
        {"the code", kCode, true},
        {"a wrong entry, then the rest", {1, 3, 7, 2, 9, 1, 3, 5}, false},
        {"a wrong entry, then the whole code", {1, 3, 7, 2, 1, 3, 7, 9, 1, 3, 5}, true},
        {"a wrong 1 starts the next attempt", {1, 3, 7, 1, 3, 7, 9, 1, 3, 5}, true},
        {"a wrong 1 late in the code", {1, 3, 7, 9, 1, 3, 1, 3, 7, 9, 1, 3, 5}, true},
        {"six right entries only", {1, 3, 7, 9, 1, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // No frame runs between the entries, so the matcher has to advance inside the call itself.
        for (int v : c.entries) f.controller->PushDebugButton(v);
        f.h.Step();
        EXPECT_EQ(f.open(), c.opens);
    }
}

TEST(DebugCanvasCode, TapsAndCodeButtonsShareOneProgressWhichTheButtonsSave) {
    Fixture f;
    f.TapRegion(1);
    f.TapRegion(3);
    f.controller->PushDebugButton(7);
    // The count of 3 includes the two taps made before the button, and slot 0 holds the first of
    // them: the button saves the whole shared progress, not just its own value.
    EXPECT_EQ(f.Stored("InputSequenceCount"), 3);
    EXPECT_EQ(f.Stored("InputSequence_0"), 1);
    EXPECT_EQ(f.Stored("InputSequence_2"), 7);
    f.TapRegion(9);
    f.controller->PushDebugButton(1);
    f.TapRegion(3);
    EXPECT_FALSE(f.open());
    // Completes 1 3 7 9 1 3 5, entered in turn by both ways. The match empties the progress, and
    // the empty count is what ends up on disk.
    f.controller->PushDebugButton(5);
    f.h.Step();
    EXPECT_TRUE(f.open());
    EXPECT_EQ(f.Stored("InputSequenceCount"), 0);
}

TEST(DebugCanvasCode, TheCodeComesFromTheSettingsFile) {
    Fixture f;
    auto settings = nlohmann::json::parse(support::ReadText(f.h.DataFile("settings.json")));
    // Seven fives can't open the canvas under the default code, which begins with 1, so opening
    // proves that the edited file was used.
    settings["debugAccessCode"] = {5, 5, 5, 5, 5, 5, 5};
    support::WriteText(f.h.DataFile("settings.json"), settings.dump());
    // The file is changed while the game runs, so a new launch is needed to pick it up. The
    // fixture's own pointers belong to the earlier launch, hence the new controller and canvas.
    f.h.Relaunch();
    auto* controller = f.h.Add<DebugCanvasController>("DebugTools");
    GameObject* canvas = f.h.Create("DebugCanvas");
    controller->DebugCanvas = canvas;
    f.h.Step();
    // The canvas is checked right after the seventh call, with no frame in between: it is
    // activated within that call.
    for (int i = 0; i < 7; ++i) controller->PushDebugButton(5);
    EXPECT_TRUE(canvas->activeSelf());
}

TEST(DebugCanvasStart, StoredOpenCanvasShowsAtFullSizeWithoutATween) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        Fixture f([stored](auto& p) {
            p.SetInt("DebugCanvasOpen", stored);
            p.SetInt("LevelChanger", stored);
        });
        EXPECT_EQ(f.open(), stored == 1);
        // The fixture has run a single frame, too short for the tween, so a scale of 1 means it
        // was set directly. A canvas stored as closed waits at scale 0.
        EXPECT_EQ(f.canvas->transform().localScale(), stored == 1 ? Vector3(1, 1, 1) : Vector3(0, 0, 0));
        EXPECT_EQ(f.levelChangers->activeSelf(), stored == 1);
    }
}

TEST(DebugCanvasStart, SendingTheAppAwayStoresItClosedButLeavesItOnScreen) {
    struct Case { std::string what; std::function<void(platform::Engine&)> send; int stored; };
    const std::vector<Case> cases = {
        {"focus lost", [](auto& e) { e.SendApplicationFocus(false); }, 0},
        {"paused", [](auto& e) { e.SendApplicationPause(true); }, 0},
        {"quit", [](auto& e) { e.Quit(); }, 0},
        {"focus gained", [](auto& e) { e.SendApplicationFocus(true); }, 1},
        {"resumed", [](auto& e) { e.SendApplicationPause(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f([](auto& p) { p.SetInt("DebugCanvasOpen", 1); });
        f.controller->PushDebugButton(1);  // saves the store, with the flag at 1
        // The file is read straight after the event, with no frame in between, so the closed flag
        // must be both set and saved while the event is handled.
        c.send(f.h.engine());
        EXPECT_EQ(f.Stored("DebugCanvasOpen"), c.stored);
        // Only the stored flag changes. A player who comes back still sees the canvas, while the
        // next launch starts with it closed.
        EXPECT_TRUE(f.open());
    }
}

TEST(DebugCanvasButtons, LevelChangerButtonTwiceReturnsPanelAndKey) {
    Fixture f;
    f.controller->ActiavateLevelChanger();
    EXPECT_TRUE(f.levelChangers->activeSelf());
    // Panel and key are checked together after each press, since the key decides whether the panel
    // shows at the next start.
    EXPECT_EQ(f.h.prefs().GetInt("LevelChanger", 0), 1);
    f.controller->ActiavateLevelChanger();
    EXPECT_FALSE(f.levelChangers->activeSelf());
    EXPECT_EQ(f.h.prefs().GetInt("LevelChanger", 0), 0);
}

// Through the shipped scenes: the canvas of "HandPhysics" and the segment logic of "Boot".
TEST(DebugCanvasButtons, ResetAppDataRewritesTheFirstLaunchFlagsAndResetsProgressAtTheNextStart) {
    GameHarness h(support::ShippedAssets());
    h.LoadScene("Boot");
    h.Step(2);
    auto& prefs = h.prefs();
    // Values that a first launch would not have, so that each one shows whether the reset, or the
    // start after it, rewrote it.
    prefs.SetString("GrabObject", "Changed");
    prefs.SetString("test0", "stale");
    prefs.SetInt("totalLevel", 5);
    prefs.SetInt("stageLevel", 1);

    auto* controller = h.engine().Find("DebugTools")->GetComponent<DebugCanvasController>();
    ASSERT_NE(controller, nullptr);
    // The lines below index this list, so its size is checked first. Entry 0 carries the version
    // and entry 1 shows the text stored under "test0".
    ASSERT_EQ(controller->debugTestTexts.size(), 7u);
    controller->ResetAppData();
    EXPECT_EQ(prefs.GetString("GrabObject", ""), "New");
    EXPECT_EQ(prefs.GetInt("isSegmented", 0), 1);
    EXPECT_EQ(prefs.GetInt("isReload", 0), 1);
    const std::string test0 = prefs.GetString("test0", "");
    // The stored line is the key's name followed by its value, so it is rebuilt here from the live
    // value.
    EXPECT_EQ(test0, "StageChange" + prefs.GetString("StageChange", "?"));
    auto* line0 = controller->debugTestTexts[1].get();
    ASSERT_NE(line0, nullptr);
    EXPECT_EQ(line0->ContentsText->text, test0);
    EXPECT_EQ(controller->debugTestTexts[0]->versionText->text, "Ver1.0.0");
    EXPECT_EQ(prefs.GetInt("totalLevel", 1), 5);  // only armed

    // The reset only set isReload to 1. The next start acts on it, taking totalLevel from 5 to 1
    // and stageLevel from 1 to 0, and then clears it so that later launches keep their progress.
    h.Relaunch();
    h.LoadScene("Boot");
    h.Step(2);
    // The store is fetched again through the harness, as the reference taken above belongs to the
    // launch that has ended.
    EXPECT_EQ(h.prefs().GetInt("totalLevel", 0), 1);
    EXPECT_EQ(h.prefs().GetInt("stageLevel", -1), 0);
    EXPECT_EQ(h.prefs().GetInt("isReload", -1), 0);
}

}  // namespace

namespace {

// A quit on the frame that reloads the stage finds the new scene's controller awake but not yet
// started: it must still store the canvas closed, or the next launch opens it.
TEST(DebugCanvasStart, AQuitOnAStageReloadFrameStillStoresItClosed) {
    GameHarness h(support::ShippedAssets());
    h.LoadScene("Boot");
    h.Step(2);
    h.prefs().SetInt("DebugCanvasOpen", 1);
    // Asks for the scene that is active after two frames, so the reload is of the stage actually
    // being played.
    const std::string stage = h.engine().activeSceneName();
    h.engine().LoadScene(stage);
    h.Step();  // the reload happens at this frame's end
    // Makes sure the reloaded scene has its controller; without one, nothing would be there to
    // store the flag on quit.
    ASSERT_NE(h.engine().Find("DebugTools"), nullptr);
    h.game().Quit();
    // Parsed without the no-throw flag, so a damaged file fails the test by exception. The
    // fallback of -1 tells a missing key from one left at 1.
    auto doc = nlohmann::json::parse(support::ReadText(h.DataFile("prefs.json")));
    EXPECT_EQ(doc.value("DebugCanvasOpen", -1), 0);
}

}  // namespace
