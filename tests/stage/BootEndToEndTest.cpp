// The shipped binary, booted headless on an empty data folder.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AnalyticsLine.h"
#include "support/TempDir.h"

namespace {

TEST(BootEndToEnd, HeadlessRunOnAnEmptyDataFolderWritesTheFlagsAndTheFirstEvents) {
    support::TempDir dir;
    // The folder is quoted for the shell, and both output streams go to out.txt, so a failing run
    // can print its own output in the assertion message.
    const std::string command = std::string(RAGTAP_BINARY) + " --headless --frames 300 --data-dir '" + dir.path() +
                                "' > '" + (dir / "out.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << support::ReadText(dir / "out.txt");

    auto prefs = nlohmann::json::parse(support::ReadText(dir / "prefs.json"));
    EXPECT_EQ(prefs.value("isSegmented", 0), 1);
    EXPECT_EQ(prefs.value("isSound", ""), "SoundOn");
    EXPECT_EQ(prefs.value("GrabObject", ""), "New");
    // The two fallbacks differ on purpose: with both keys absent, "" is compared with
    // "StageChange?", so the check cannot pass on an empty file.
    EXPECT_EQ(prefs.value("test0", ""), "StageChange" + prefs.value("StageChange", "?"));

    bool open = false, start = false;
    for (auto& line : support::AnalyticsLine::ReadFile(dir / "analytics.jsonl")) {
        open = open || line.event == "App_Open";
        start = start || line.event == "Stage_Start";
    }
    EXPECT_TRUE(open);
    EXPECT_TRUE(start);
}

}  // namespace
