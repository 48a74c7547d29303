// The enemy strength factor: 1.0 in the game's static mode, and the dynamic mode's file reader
// with its fallbacks, errors and line endings.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/EnemyStregthController.h"
#include "support/GameHarness.h"

namespace {

using game::EnemyStrengthController;
using platform::LogLevel;

// The first test boots the shipped scene and checks that the factor is 1.0 with nothing about a
// CSV logged. The table of cases then feeds ReadStrength plain text, with a fresh harness for
// each, and the last test runs LoadStrengthFile as a coroutine against a temporary assets
// directory, first without the file and then with it. Throughout, stageNum is the line to read
// counted from 1 with the header included, so level 5 gives 6.
TEST(EnemyStrength, TheGameRunsTheStaticFactor) {
    support::GameHarness h(support::ShippedAssets());
    h.prefs().SetInt("isSegmented", 1);
    h.prefs().SetInt("totalLevel", 5);
    h.LoadScene("Boot");
    h.Step(2);
    auto* strength = h.engine().Find("EnemyGaugeManager")->GetComponent<EnemyStrengthController>();
    EXPECT_EQ(strength->enemyStrength, "StaticStrength");
    EXPECT_EQ(strength->hitPrams, 1.0f);
    EXPECT_EQ(strength->stageNum, 6);
    EXPECT_FALSE(h.log().Contains("CSV"));
}

std::string TenLevels(const std::string& eol = "\n") {
    std::string t = "Level,Strength" + eol;
    for (int i = 1; i <= 10; ++i) t += std::to_string(i) + "," + std::to_string(i) + ".5" + eol;
    return t;
}

TEST(EnemyStrengthFile, ReaderPicksTheLevelsLineOrFallsBack) {
    struct Case {
        const char* what;
        std::string text;
        int stageNum;
        float factor;  // 7 = kept
        LogLevel level;
        std::string line;  // "" = nothing logged
    };
    const std::vector<Case> cases = {
        {"level 3 on line 4", TenLevels(), 4, 3.5f, LogLevel::Info, ""},
        {"level 20: the last data line", TenLevels(), 21, 10.5f, LogLevel::Warning,
         "CSVの行数が不足しているため、最後のデータを使用します"},
        {"line 0 falls back too", TenLevels(), 0, 10.5f, LogLevel::Warning, "CSVの行数が不足"},
        {"CRLF lines", TenLevels("\r\n"), 3, 2.5f, LogLevel::Info, ""},
        {"not a number", "Level,Strength\n1,strong\n", 2, 7, LogLevel::Error, "CSVの値をfloatに変換できませんでした: strong"},
        {"no comma", "Level,Strength\n1 2.5\n", 2, 7, LogLevel::Error, "CSVの値をfloatに変換できませんでした: データなし"},
        {"one line only", "Level,Strength", 2, 7, LogLevel::Error, "the file has one line"},
        {"empty", "", 2, 7, LogLevel::Error, "CSVファイルが空です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::GameHarness h;
        auto* s = h.Add<EnemyStrengthController>("EnemyGaugeManager");
        // No row of TenLevels yields 7, so finding it afterwards shows that a failed read left the
        // factor alone.
        s->hitPrams = 7;
        s->stageNum = c.stageNum;
        s->ReadStrength(c.text);
        EXPECT_FLOAT_EQ(s->hitPrams, c.factor);
        if (c.line.empty()) EXPECT_FALSE(h.log().Contains(LogLevel::Warning, "CSV") || h.log().Contains(LogLevel::Error, ""));
        else EXPECT_TRUE(h.log().Contains(c.level, c.line));
    }
}

TEST(EnemyStrengthFile, RoutineReadsThePackagedFileOrSaysItIsMissing) {
    support::TempDir assets;
    support::HarnessOptions o;
    o.assetsDir = assets.path();
    support::GameHarness h(o);
    auto* s = h.Add<EnemyStrengthController>("EnemyGaugeManager");
    h.Step();
    s->stageNum = 3;
    s->StartCoroutine(s->LoadStrengthFile());
    // Checked without another Step: the routine has to report the missing file as soon as it is
    // started.
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "EnemyStrength.csv が見つかりません"));
    EXPECT_EQ(s->hitPrams, 1.0f);

    support::WriteText(assets / "EnemyStrength.csv", TenLevels());
    s->StartCoroutine(s->LoadStrengthFile());
    h.Step();
    EXPECT_FLOAT_EQ(s->hitPrams, 2.5f);
}

}  // namespace
