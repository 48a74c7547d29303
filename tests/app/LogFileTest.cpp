#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/LogFile.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

// A line the game logs every frame takes two lines of log, however long it goes on.
TEST(LogFile, ARunOfIdenticalLinesIsWrittenOnceWithItsCount) {
    support::TempDir dir;
    const std::string path = dir / "ragtap.log";
    {
        app::LogFile log(path, false);
        platform::Log::Info("Na");
        for (int i = 0; i < 1000000; ++i) platform::Log::Info("Spotlight lock-on: out of range");
        platform::Log::Error("the last error");
        platform::Log::Warning("once more");
        platform::Log::Warning("once more");
    }
    const auto lines = linesOf(support::ReadText(path));
    std::vector<std::string> expected = {"INFO Na", "INFO Spotlight lock-on: out of range"};
    // Now and then a count, so a run that never ends still shows it goes on.
    for (long long left = 999999; left > 0; left -= app::LogFile::kRepeatsPerNote)
        expected.push_back("INFO (the line above repeated " +
                           std::to_string(std::min(left, app::LogFile::kRepeatsPerNote)) + " more times)");
    expected.insert(expected.end(), {"ERROR the last error", "WARNING once more", "WARNING (the line above repeated 1 more time)"});
    EXPECT_EQ(lines, expected);
}

// Past its cap the log rotates instead of falling silent: the latest lines, the last error
// among them, are kept in at most twice the cap.
TEST(LogFile, PastItsCapTheLogRotatesAndKeepsTheLatestLines) {
    support::TempDir dir;
    const std::string path = dir / "ragtap.log";
    {
        app::LogFile log(path, false, 4096);
        for (int i = 0; i < 1000; ++i) platform::Log::Info("Spotlight lock-on: out of range " + std::to_string(i));
        platform::Log::Error("the last error");
        platform::Log::Info(std::string(100000, 'x'));  // one huge entry is cut, not the whole log
        platform::Log::Info("after the huge one");
    }
    namespace fs = std::filesystem;
    EXPECT_LE(fs::file_size(path), 4096u);
    EXPECT_LE(fs::file_size(dir / "ragtap.previous.log"), 4096u);
    const auto lines = linesOf(support::ReadText(path));
    const auto before = linesOf(support::ReadText(dir / "ragtap.previous.log"));
    ASSERT_GE(lines.size(), 3u);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(lines.front(), "INFO The log went past 4096 bytes; the lines before are in " + dir / "ragtap.previous.log");
    EXPECT_EQ(lines.back(), "INFO after the huge one");
    const std::string all = support::ReadText(dir / "ragtap.previous.log") + support::ReadText(path);
    EXPECT_NE(all.find("ERROR the last error\n"), std::string::npos);
    EXPECT_NE(all.find("INFO Spotlight lock-on: out of range 999\n"), std::string::npos);
    for (const auto& l : lines) EXPECT_TRUE(l.rfind("INFO ", 0) == 0 || l.rfind("ERROR ", 0) == 0) << l;  // whole lines

    // The next session starts a fresh file and keeps this one as the previous log.
    const std::string last = support::ReadText(path);
    app::LogFile next(path, false, 4096);
    platform::Log::Warning("again");
    EXPECT_EQ(support::ReadText(path), "WARNING again\n");
    EXPECT_EQ(support::ReadText(dir / "ragtap.previous.log"), last);
}
