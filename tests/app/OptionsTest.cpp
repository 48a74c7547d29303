/*
 * Checks how a list of command-line arguments becomes launch settings, and what the user is told
 * when it can't. ParseOptions takes the arguments without the program name and either returns a
 * filled struct or throws an AppError. Two tests read the returned fields, and the last one
 * searches the error text. The folder test changes the process environment, so it puts back what
 * it found.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/AppError.h"
#include "app/Options.h"

using app::ParseOptions;

TEST(Options, ParsesEveryOptionInBothForms) {
    auto o = ParseOptions({"--headless", "--frames=300", "--data-dir", "/d", "--assets=/a", "--input", "in.txt",
                           "--seed", "42", "--screen", "1080x1920"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
}

TEST(Options, DefaultFoldersFollowXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, because setenv may overwrite or free the text that getenv's
    // pointer refers to.
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/xdg", 1);
    auto o = ParseOptions({"--headless", "--frames", "1"});
    EXPECT_EQ(o.dataDir, "/xdg/ragtap");
    EXPECT_EQ(o.assetsDir, std::string(RAGTAP_SOURCE_DIR) + "/assets");
    // With no --seed the field stays empty, so a caller can tell an absent seed from a seed of 0.
    EXPECT_FALSE(o.seed.has_value());
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(app::DefaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/ragtap");
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(Options, BadOptionsNameWhatIsWrong) {
    struct Case { std::vector<std::string> args; const char* says; };
    // Each list ends where parsing has to fail. 0x960 has the right shape but a zero width, and
    // 99999999999 does not fit a 32-bit int and is reported as a bad format, not as over the
    // limit.
    const Case cases[] = {
        {{"--headless"}, "--frames"},
        {{"--headless", "--frames"}, "needs a value"},
        {{"--headless", "--frames", "ten"}, "\"ten\""},
        {{"--headless", "--frames", "-3"}, "\"-3\""},
        {{"--headless", "--frames", "1", "--seed", "1.5"}, "--seed"},
        {{"--headless", "--frames", "1", "--screen", "540"}, "WIDTHxHEIGHT"},
        {{"--headless", "--frames", "1", "--screen", "0x960"}, "\"0x960\""},
        {{"--headless", "--frames", "1", "--screen", "8193x960"}, "at most 8192"},
        {{"--headless", "--frames", "1", "--screen", "540x99999999999"}, "WIDTHxHEIGHT"},
        {{"--headless", "--frames", "1", "--data-dir="}, "--data-dir"},
        {{"--headless", "--frames", "1", "--fast"}, "unknown option \"--fast\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        try {
            ParseOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const app::AppError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
