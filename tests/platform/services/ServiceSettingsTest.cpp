/*
 * Checks how the service settings are read from settings.json, and what happens when the file is
 * missing, open to others, partly wrong or not JSON at all. The tests put a file in a temporary
 * folder, call LoadOrCreate and compare the returned values, the file on disk and the captured
 * log. A bad field falls back to its default alone, while a broken file is moved aside and
 * replaced. Throughout, the log may name the field or the path but must not show the secret
 * values.
 */
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "support/TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(ServiceSettings, MissingFileIsWrittenWithPlaceholdersOfTheRightShape) {
    support::TempDir dir;
    const std::string path = dir / "settings.json";
    ServiceSettings s = ServiceSettings::LoadOrCreate(path);
    auto doc = nlohmann::json::parse(support::ReadText(path));
    // regex_match needs the whole string to match, so these patterns fix the length too: exactly
    // 86 characters for the key and 16 lower-case hex digits for a unit.
    const std::regex key("[A-Za-z0-9-]{86}"), unit("[0-9a-f]{16}");
    EXPECT_TRUE(std::regex_match(doc["sdkKey"].get<std::string>(), key));
    EXPECT_TRUE(std::regex_match(doc["interstitialUnitId"].get<std::string>(), unit));
    EXPECT_TRUE(std::regex_match(doc["bannerUnitId"].get<std::string>(), unit));
    EXPECT_NE(doc["interstitialUnitId"], doc["bannerUnitId"]);
    EXPECT_EQ(doc["userId"], "USER_ID");
    EXPECT_FALSE(doc["attributionSource"].get<std::string>().empty());
    EXPECT_EQ(s.sdkKey, doc["sdkKey"]);
    // The second load reads the file that the first one wrote, so the placeholders stay the same
    // from one start to the next.
    EXPECT_EQ(ServiceSettings::LoadOrCreate(path).bannerUnitId, s.bannerUnitId);
    EXPECT_EQ(doc["debugAccessCode"].get<std::vector<int>>(), (std::vector<int>{1, 3, 7, 9, 1, 3, 5}));
    EXPECT_EQ(ServiceSettings::LoadOrCreate(path).debugAccessCode, s.debugAccessCode);
    // It holds the ad-service key: for its owner's eyes only.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Files written before it was made owner-only, or by hand, are narrowed when read, broken ones too.
TEST(ServiceSettings, AnExistingFileOpenToOthersIsMadeItsOwnersOnly) {
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // The second text is cut off inside a string. Loading it leaves two files, the one set aside
    // and a new one, which is why the permissions of every file in the folder are checked.
    for (const char* text : {"{\"userId\": \"USER_ID\"}", "{\"sdkKey\": \"the-secret"}) {
        SCOPED_TRACE(text);
        support::TempDir dir;
        const std::string path = dir / "settings.json";
        support::WriteText(path, text);
        fs::permissions(path, ownerOnly | fs::perms::group_read | fs::perms::others_read);
        LogCapture log;
        ServiceSettings::LoadOrCreate(path);
        for (auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(fs::status(e.path()).permissions() & fs::perms::all, ownerOnly) << e.path();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path + " was readable by others"));
    }
}

TEST(ServiceSettings, DebugAccessCodeIsSevenRegionsOrTheDefaultWithAnErrorThatHidesIt) {
    support::TempDir dir;
    const std::string path = dir / "settings.json";
    const std::vector<int> fallback = ServiceSettings::Defaults().debugAccessCode;
    struct Case { std::string code; std::vector<int> used; bool error; };
    // A valid code is an array of seven whole numbers from 1 to 9. The refused rows each break one
    // part of that: six entries, eight entries, 0 and 10 just outside the range, a fraction, and a
    // string in place of an array.
    const std::vector<Case> cases = {
        {"[2, 4, 6, 8, 2, 4, 6]", {2, 4, 6, 8, 2, 4, 6}, false},
        {"[2, 4, 6, 8, 2, 4]", fallback, true},
        {"[2, 4, 6, 8, 2, 4, 6, 8]", fallback, true},
        {"[2, 4, 6, 8, 2, 4, 0]", fallback, true},
        {"[2, 4, 6, 8, 2, 4, 10]", fallback, true},
        {"[2, 4, 6, 8, 2, 4, 6.5]", fallback, true},
        {"\"2468246\"", fallback, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        support::WriteText(path, "{\"debugAccessCode\": " + c.code + "}");
        LogCapture log;
        EXPECT_EQ(ServiceSettings::LoadOrCreate(path).debugAccessCode, c.used);
        EXPECT_EQ(log.Contains(LogLevel::Error, "\"debugAccessCode\""), c.error);
        // The array rows all begin with "2, 4", so an error message that quoted the rejected code
        // would be caught here.
        for (auto& l : log.lines()) EXPECT_EQ(l.text.find("2, 4"), std::string::npos) << l.text;
    }
}

TEST(ServiceSettings, FileValuesAreUsedAndBadFieldsReportedWithoutTheKey) {
    support::TempDir dir;
    const std::string path = dir / "settings.json";
    // 80 letters plus the 6 characters of "-abc12" make the 86 that a key must have.
    const std::string goodKey = std::string(80, 'Q') + "-abc12";
    // Refused on two counts: the underscore isn't an allowed character, and the text has 22
    // characters.
    const std::string badKey = "secret_with_underscore";
    support::WriteText(path, "{\"sdkKey\": \"" + goodKey + "\", \"interstitialUnitId\": \"0123456789abcdef\", "
                             "\"bannerUnitId\": \"0123456789ABCDEF\", \"attributionSource\": \"src\", \"userId\": \"USER_ID\"}");
    LogCapture log;
    ServiceSettings s = ServiceSettings::LoadOrCreate(path);
    EXPECT_EQ(s.sdkKey, goodKey);
    EXPECT_EQ(s.interstitialUnitId, "0123456789abcdef");
    EXPECT_EQ(s.bannerUnitId, ServiceSettings::Defaults().bannerUnitId);  // upper-case hex is refused
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"bannerUnitId\""));

    support::WriteText(path, "{\"sdkKey\": \"" + badKey + "\"}");
    const std::string before = support::ReadText(path);
    s = ServiceSettings::LoadOrCreate(path);
    EXPECT_EQ(s.sdkKey, ServiceSettings::Defaults().sdkKey);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"sdkKey\""));
    EXPECT_EQ(support::ReadText(path), before);  // kept for the user to mend
    // The same capture has been running since before the first load, so this covers the accepted
    // key as well as the refused one.
    for (auto& l : log.lines()) {
        EXPECT_EQ(l.text.find(goodKey), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find(badKey), std::string::npos) << l.text;
    }
}

TEST(ServiceSettings, MalformedFileIsKeptAsideAndReported) {
    support::TempDir dir;
    const std::string path = dir / "settings.json";
    support::WriteText(path, "{\"sdkKey\": \"the-secret");
    LogCapture log;
    ServiceSettings s = ServiceSettings::LoadOrCreate(path);
    EXPECT_EQ(s.sdkKey, ServiceSettings::Defaults().sdkKey);
    std::string aside;
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test;
    // the rest of the name is left open.
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) aside = e.path().string();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(support::ReadText(aside), "{\"sdkKey\": \"the-secret");
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside));
    // The text is 22 characters long, so the parser meets the end of the input at column 23.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 1, column 23"));
    // The JSON library's own error text quotes what it read last, which here would be the key. The
    // position can be reported, that message as a whole can't.
    EXPECT_FALSE(log.Contains("the-secret"));
    // This also shows that a new file stands at the original path after the broken one was moved
    // away.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}
