// The debug tools through the shipped binary, headless, as a tester drives them with an input script.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AnalyticsLine.h"
#include "support/LogText.h"
#include "support/TempDir.h"

namespace {

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
int CountOf(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// Gives the binary's exit code, or -1 if it did not exit normally, so a crash cannot pass for 0.
// The paths are single-quoted because the shell splits the command at spaces.
int RunHeadless(const support::TempDir& data, int frames, const std::string& input = {}) {
    std::string cmd = std::string(RAGTAP_BINARY) + " --headless --seed 3 --frames " + std::to_string(frames) +
                      " --data-dir '" + data.path() + "'";
    if (!input.empty()) cmd += " --input '" + input + "'";
    cmd += " >/dev/null 2>&1";
    // This is a wait status, not the exit code: on Linux an exit code of 3 arrives as 768, hence
    // the macros.
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// On 540 x 960: the code 1 3 7 9 1 3 5 at the regions' centres, then, once the canvas has grown to
// full size, the banner button.
const char* kScript =
    "30 0 began 90 800\n32 0 ended 90 800\n"
    "40 0 began 450 800\n42 0 ended 450 800\n"
    "50 0 began 90 160\n52 0 ended 90 160\n"
    "60 0 began 450 160\n62 0 ended 450 160\n"
    "70 0 began 90 800\n72 0 ended 90 800\n"
    "80 0 began 450 800\n82 0 ended 450 800\n"
    "90 0 began 270 480\n92 0 ended 270 480\n"
    "# the banner button\n"
    "150 0 began 400 566\n152 0 ended 400 566\n";

TEST(DebugToolsBinary, TappedCodeOpensTheCanvasWhoseBannerButtonStartsTheBanner) {
    support::TempDir scratch, data;
    support::WriteText(scratch / "taps.txt", kScript);
    ASSERT_EQ(RunHeadless(data, 240, scratch / "taps.txt"), 0);

    const std::string log = support::ExpandRepeats(support::ReadText(data / "ragtap.log"));
    // 1 and 3 occur twice in the code, so each region needs at least one line. The newline keeps 1
    // from matching a longer number.
    for (int region : {1, 3, 7, 9, 5})
        EXPECT_GE(CountOf(log, "Tapped Region: " + std::to_string(region) + "\n"), 1) << region;
    // One line for each touch in the script: seven for the code and one for the banner button.
    EXPECT_EQ(CountOf(log, "Tapped Region: "), 8);
    EXPECT_EQ(CountOf(log, "シーケンスが完全に一致しました"), 1);
    auto prefs = nlohmann::json::parse(support::ReadText(data / "prefs.json"));
    // A missing key yields -1, so it fails here instead of passing as closed.
    EXPECT_EQ(prefs.value("DebugCanvasOpen", -1), 0);  // quitting stores it closed

    int watch = 0, revenue = 0;
    for (auto& line : support::AnalyticsLine::ReadFile(data / "analytics.jsonl")) {
        watch += line.event == "Watch_Banner";
        revenue += line.event == "Revenue_Banner";
    }
    EXPECT_EQ(watch, 2);  // at once, and at the banner's load
    EXPECT_EQ(revenue, 1);
    EXPECT_EQ(CountOf(support::ReadText(data / "attribution.jsonl"), "\n"), 1);
}

TEST(DebugToolsBinary, FrameRateMeterLogsThreeSamplesInNineteenHundredFrames) {
    support::TempDir data;
    ASSERT_EQ(RunHeadless(data, 1900), 0);
    // 1900 frames at 60 a second last 31.7 s, which covers the samples at 10, 20 and 30 s.
    EXPECT_EQ(CountOf(support::ExpandRepeats(support::ReadText(data / "ragtap.log")), "Current FPS: 60.00, Average FPS: 60.00"), 3);
}

}  // namespace
