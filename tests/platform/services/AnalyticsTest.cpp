/*
 * Checks the records that the local services leave behind: the exact JSON text of a line, the
 * files it is appended to and the log. Most tests build an Engine on a temporary data folder
 * first, then go through the services' Get() accessors and read the files back. The last test
 * works on JsonLineFile directly and writes past its size cap to see which lines survive rotation.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "support/AnalyticsLine.h"
#include "support/TempDir.h"

using namespace platform;

TEST(LocalAnalytics, EventLineKeepsOrderAndKinds) {
    const int level = 3;
    // The float type matters, not the value: a float 0 is written as 0.0, while the int level is
    // written as plain 3.
    const float fps = 0;
    const float ecpm = 500;
    // 9007199254740993 is 2^53 + 1, which a double can't hold; passing it through one would print
    // ...992. The last parameter shows that quotes are escaped while non-ASCII text stays as it
    // is.
    EXPECT_EQ(LocalAnalytics::EventLine("Stage_Clear", {{"Stage_Name", ""},
                                                        {"Stage", level},
                                                        {"Big", int64_t{9007199254740993}},
                                                        {"AvgFPS", fps},
                                                        {"ecpm", ecpm},
                                                        {"x", 0.1},
                                                        {"tiny", 1e-7},
                                                        {"Enemy_Name", "Ann \"A\" 太郎"}}),
              "{\"event\": \"Stage_Clear\", \"params\": [[\"Stage_Name\", \"\"], [\"Stage\", 3], "
              "[\"Big\", 9007199254740993], [\"AvgFPS\", 0.0], [\"ecpm\", 500.0], [\"x\", 0.1], "
              "[\"tiny\", 1.0e-07], [\"Enemy_Name\", \"Ann \\\"A\\\" 太郎\"]]}");
    EXPECT_EQ(LocalAnalytics::EventLine("App_Open", {}), "{\"event\": \"App_Open\", \"params\": []}");
    EXPECT_EQ(LocalAnalytics::UserPropertyLine("StageChange", "On"),
              "{\"user_property\": \"StageChange\", \"value\": \"On\"}");
}

TEST(LocalAnalytics, AppendsOneLinePerEventToTheDataFolderAndLogsIt) {
    support::TempDir dir;
    EngineConfig config;
    config.dataDir = dir.path();
    Engine engine(config);
    LogCapture log;
    Analytics::Get().SetUserProperty("StageChange", "Gradient");
    Analytics::Get().LogEvent("App_Open", {{"Stage", 1}});
    Analytics::Get().LogEvent("Revenue_Banner", {{"ecpm", 0.5f}, {"Stage", 0}, {"Stage_Name", ""}});

    auto lines = support::AnalyticsLine::ReadFile(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].isUserProperty());
    EXPECT_EQ(lines[0].value, "Gradient");
    EXPECT_EQ(lines[1].event, "App_Open");
    EXPECT_TRUE(lines[1].param("Stage").is_number_integer());
    EXPECT_EQ(lines[2].paramNames(), (std::vector<std::string>{"ecpm", "Stage", "Stage_Name"}));
    EXPECT_TRUE(lines[2].param("ecpm").is_number_float());
    // 0.5 has an exact binary form, so the float survives the trip through text and can be
    // compared without a tolerance.
    EXPECT_EQ(lines[2].param("ecpm").get<double>(), 0.5);
    EXPECT_TRUE(log.Contains(lines[2].text));
}

TEST(LocalAttribution, RecordLineHasEveryFieldInOrder) {
    support::TempDir dir;
    EngineConfig config;
    config.dataDir = dir.path();
    Engine engine(config);
    auto& attribution = Attribution::Get();
    attribution.TrackAdRevenue({attribution.mediationSource(), 0.5, "USD", "LocalNetwork", "000000000000000b", ""});
    EXPECT_EQ(support::ReadText(dir / "attribution.jsonl"),
              "{\"source\": \"ad_mediation\", \"revenue\": 0.5, \"currency\": \"USD\", \"network\": "
              "\"LocalNetwork\", \"unit\": \"000000000000000b\", \"placement\": \"\"}\n");
}

TEST(Vibration, LogsTheDuration) {
    Engine engine;
    LogCapture log;
    Vibration::Get().Vibrate(15);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "vibrate 15 ms"));
}

// The records stand in for a service that sends and forgets: past its cap the file moves to
// <name>.previous.jsonl and a fresh one goes on, whole lines only, the newest always kept.
TEST(JsonLineFile, PastItsCapTheFileRotatesAndStaysBounded) {
    support::TempDir dir;
    const std::string path = dir / "analytics.jsonl";
    // This line isn't JSON, so the parse below would throw if it were still in either file. It
    // must have been rotated out and then dropped.
    support::WriteText(path, std::string(2000, 'x') + "\n");  // an older session's, already past the cap
    {
        JsonLineFile file(path, 1000);
        EXPECT_EQ(file.previousPath(), dir / "analytics.previous.jsonl");
        // The lines take 9 to 11 bytes with their newline, about 5390 bytes in all, so a cap of
        // 1000 forces several rotations.
        for (int i = 0; i < 500; ++i) file.Append("{\"n\": " + std::to_string(i) + "}");
    }
    namespace fs = std::filesystem;
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(dir / "analytics.previous.jsonl"), 1000u);
    std::vector<int> numbers;
    // The older file is read first, which puts the numbers in the order they were written.
    for (const std::string& name : {dir / "analytics.previous.jsonl", path}) {
        std::istringstream in(support::ReadText(name));
        for (std::string line; std::getline(in, line);) numbers.push_back(nlohmann::json::parse(line).at("n").get<int>());
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), 499);
    // The first number may be above 0, since early lines are dropped with their file, but from
    // there on no gap is allowed, not even where one file ends and the next begins.
    for (size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);  // none lost between
}
