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

TEST(LogFile, StopsAtItsCapWithOneLineSayingSo) {
    support::TempDir dir;
    const std::string path = dir / "ragtap.log";
    {
        app::LogFile log(path, false, 4096);
        for (int i = 0; i < 1000; ++i) platform::Log::Info("Spotlight lock-on: out of range " + std::to_string(i));
    }
    EXPECT_LE(std::filesystem::file_size(path), 4096u);
    auto lines = linesOf(support::ReadText(path));
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "INFO Spotlight lock-on: out of range 0");
    EXPECT_EQ(lines[lines.size() - 2], "INFO Spotlight lock-on: out of range " + std::to_string(lines.size() - 2));
    EXPECT_EQ(lines.back(), "ERROR The log is full (4096 bytes); later lines are dropped");

    // The next session starts a fresh file and keeps this one as the previous log.
    app::LogFile next(path, false, 4096);
    platform::Log::Warning("again");
    EXPECT_EQ(support::ReadText(path), "WARNING again\n");
    EXPECT_EQ(linesOf(support::ReadText(dir / "ragtap.previous.log")).back(), lines.back());
}
