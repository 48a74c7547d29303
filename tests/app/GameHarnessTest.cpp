#include <filesystem>

#include <gtest/gtest.h>

#include "app/AppError.h"
#include "support/GameHarness.h"

using namespace platform;

namespace {

// Counts the frames in which the primary pointer went down, and reports each to analytics.
class TapProbe : public Component {
public:
    int taps = 0;
    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        ++taps;
        Analytics::Get().LogEvent("Tap", {{"n", taps}, {"x", static_cast<double>(Input::mousePosition().x)}});
        PlayerPrefs::SetInt("taps", taps);
    }
};

}  // namespace

TEST(GameHarness, DrivesAFixtureAndReadsWhatTheGameWrote) {
    std::string dataDir;
    {
        support::GameHarness h;
        dataDir = h.dataDir();
        auto* probe = h.Add<TapProbe>("Probe");
        h.Tap(120, 300);
        h.Tap(121, 301);
        EXPECT_EQ(probe->taps, 2);

        auto taps = h.Events("Tap");
        ASSERT_EQ(taps.size(), 2u);
        EXPECT_EQ(taps[1].param("n"), 2);
        EXPECT_TRUE(taps[1].param("x").is_number_float());
        EXPECT_EQ(h.prefs().GetInt("taps"), 2);
        EXPECT_TRUE(h.log().Contains("Analytics {\"event\": \"Tap\""));
        EXPECT_NE(h.LogFileText().find("INFO Analytics {\"event\": \"Tap\""), std::string::npos);

        h.Relaunch();  // a second launch on the same data: the quit saved the preferences
        EXPECT_EQ(h.prefs().GetInt("taps"), 2);
        EXPECT_EQ(h.Analytics().size(), 2u);
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST(GameHarness, ReplaysAnInputScript) {
    support::TempDir scratch;
    support::WriteText(scratch / "taps.txt", "2 0 Began 10 10\n3 0 Ended 10 10\n5 1 Began 20 20\n");
    support::HarnessOptions options;
    options.inputFile = scratch / "taps.txt";
    support::GameHarness h(options);
    auto* probe = h.Add<TapProbe>("Probe");
    h.Step(5);
    EXPECT_EQ(probe->taps, 1);
    h.Step();
    EXPECT_EQ(probe->taps, 2);
}

// Two games on one data folder would each save their progress over the other's: the second is
// refused before it reads or writes anything, and the folder is free again once the first is gone.
TEST(GameHarness, ASecondGameOnTheSameDataFolderIsRefusedAndTouchesNothing) {
    support::GameHarness first;
    PlayerPrefs::SetInt("totalLevel", 80);
    PlayerPrefs::Save();
    const std::string prefsBefore = support::ReadText(first.DataFile("prefs.json"));
    const std::string logBefore = first.LogFileText();
    app::GameSetup setup;
    setup.dataDir = first.dataDir();
    setup.warningsToStderr = false;
    try {
        app::Game second(setup);
        ADD_FAILURE() << "a second game started on the folder";
    } catch (const app::AppError& e) {
        EXPECT_NE(std::string(e.what()).find("the data folder " + first.dataDir() + " is in use by another game"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(support::ReadText(first.DataFile("prefs.json")), prefsBefore);
    EXPECT_EQ(first.LogFileText(), logBefore);  // its log neither renamed nor written by the second
    EXPECT_FALSE(std::filesystem::exists(first.DataFile("ragtap.previous.log")));
    first.Relaunch();  // the first one's quit lets go of the folder
    EXPECT_EQ(first.prefs().GetInt("totalLevel", 1), 80);
}
