/*
 * Exercises the JSON-backed preference store through real files in a temporary folder, then
 * PlayerPrefs through a running Engine. The store tests follow one path: put text on disk or set
 * values, call Load or Save, then compare the getters, the folder listing and the captured log. A
 * second store on the same path often serves as the proof, since it knows nothing but what reached
 * the disk. Trouble with a file falls into three classes: broken text is moved aside, a single bad
 * key is dropped with a copy kept, and an unreadable file blocks saving.
 */
#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"
#include "support/TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sorted because directory_iterator promises no order; callers index the result and compare it
// with whole lists. Subfolders are listed too, so a leftover directory would show up.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(PrefsStore, RoundTripKeepsEachKeysKind) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    {
        // The inner scope ends the writing store before the reading one is built, so the values
        // below can have come from the file alone.
        PrefsStore s(path);
        s.Load();
        s.SetInt("totalLevel", 3);
        s.SetInt("negative", -7);
        s.SetFloat("whole", 2.0f);
        s.SetFloat("tenth", 0.1f);
        s.SetString("isSound", "SoundOn");
        s.SetString("name", "テスト \"quoted\"\n");
        s.SetString("empty", "");
        ASSERT_TRUE(s.Save());
    }
    auto doc = nlohmann::json::parse(support::ReadText(path));
    EXPECT_TRUE(doc["totalLevel"].is_number_integer());
    EXPECT_TRUE(doc["whole"].is_number_float());  // written "2.0", so it reads back as a float
    // The search runs on the raw text because a parsed number no longer shows how it was written.
    // It also pins the single space after the colon.
    EXPECT_NE(support::ReadText(path).find("\"tenth\": 0.1"), std::string::npos);

    PrefsStore s(path);
    ASSERT_TRUE(s.Load());
    EXPECT_EQ(s.GetInt("totalLevel"), 3);
    EXPECT_EQ(s.GetInt("negative"), -7);
    EXPECT_EQ(s.GetFloat("whole"), 2.0f);
    // Exact equality, not a tolerance: the decimal text written for 0.1f has to parse back to the
    // very same float.
    EXPECT_EQ(s.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(s.GetString("isSound"), "SoundOn");
    EXPECT_EQ(s.GetString("name"), "テスト \"quoted\"\n");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetInt("whole", -1), -1);  // kinds survive: a float is not an int
}

TEST(PrefsStore, MissingKeyOrOtherKindGivesTheDefault) {
    // A store built without a path works purely in memory; this test neither loads nor saves.
    PrefsStore s;
    s.SetInt("i", 5);
    s.SetFloat("f", 1.5f);
    s.SetString("DispGuidance", "Off");
    EXPECT_EQ(s.GetInt("missing", 9), 9);
    EXPECT_EQ(s.GetInt("DispGuidance", 0), 0);
    // 1.5 truncated would be 1 and rounded would be 2, so 4 can only be the default. The 0.25
    // below does the same for the integer 5.
    EXPECT_EQ(s.GetInt("f", 4), 4);
    EXPECT_EQ(s.GetFloat("i", 0.25f), 0.25f);
    EXPECT_EQ(s.GetFloat("DispGuidance", 0.5f), 0.5f);
    EXPECT_EQ(s.GetString("i", "d"), "d");
    EXPECT_EQ(s.GetString("missing"), "");
    // A set of another kind replaces the kind.
    s.SetString("i", "text");
    EXPECT_EQ(s.GetInt("i", -1), -1);
    EXPECT_EQ(s.GetString("i"), "text");
    s.DeleteKey("i");
    EXPECT_FALSE(s.HasKey("i"));
}

TEST(PrefsStore, SaveLeavesNoTemporaryAndKeepsTheOldFileWhenWritingFails) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    PrefsStore s(path);
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"prefs.json"});
    const std::string before = support::ReadText(path);

    // Save writes to this name first, and a directory standing there makes opening it for writing
    // fail.
    fs::create_directory(path + ".tmp");  // the temporary file cannot be created
    s.SetInt("a", 2);
    // Capturing starts after the successful save, so the error found below belongs to the failing
    // one.
    LogCapture log;
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(support::ReadText(path), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    // A failed save must leave the store dirty. The retry below then writes the 2 with no further
    // Set call.
    EXPECT_TRUE(s.dirty());

    // fs::remove also deletes an empty directory, which frees the temporary name again.
    fs::remove(path + ".tmp");
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"prefs.json"});
    PrefsStore again(path);
    again.Load();
    EXPECT_EQ(again.GetInt("a"), 2);
}

// Two of the inputs, [1, 2] and "text", are valid JSON: a root that is not an object counts as
// corrupt as well.
TEST(PrefsStore, UnparsableFileIsMovedAsideReportedAndTheGameStartsOnDefaults) {
    // A number too large costs only its key (below), but not when the file is broken besides.
    const char* bad[] = {"{\"totalLevel\": 3,", "[1, 2]", "", "{\"a\": 1e309,}", "[1e309, 1e309", "\"text\""};
    for (const char* content : bad) {
        SCOPED_TRACE(content);
        support::TempDir dir;
        const std::string path = dir / "prefs.json";
        support::WriteText(path, content);
        LogCapture log;
        PrefsStore s(path);
        EXPECT_FALSE(s.Load());
        EXPECT_TRUE(s.values().empty());
        // The first input holds a readable 3 before it breaks off. Getting 1 shows that nothing
        // parsed ahead of the error is kept.
        EXPECT_EQ(s.GetInt("totalLevel", 1), 1);

        auto files = filesIn(dir.path());
        // One entry means the file was moved, not copied: prefs.json is gone until the next save.
        ASSERT_EQ(files.size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        ASSERT_EQ(files[0].rfind("prefs.json.corrupt-", 0), 0u) << files[0];
        const std::string aside = dir / files[0];
        EXPECT_EQ(support::ReadText(aside), content);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        // The trailing space matters. The aside name begins with the whole of path, so a search
        // for path alone would be satisfied by the aside name.
        EXPECT_NE(log.lines()[0].text.find(path + " "), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(aside), std::string::npos);

        // Playing on writes a fresh file beside the kept one.
        s.SetInt("totalLevel", 2);
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(support::ReadText(aside), content);
        EXPECT_EQ(filesIn(dir.path()).size(), 2u);
    }
}

// Columns count from 1. In the third line two spaces and the quoted key fill columns 1 to 14, the
// colon is 15, a space 16, the 2 is 17 and the stray x is 18.
TEST(PrefsStore, ParseErrorNamesTheLineAndColumn) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    support::WriteText(path, "{\n  \"totalLevel\": 3,\n  \"stageLevel\": 2x\n}\n");
    LogCapture log;
    PrefsStore s(path);
    EXPECT_FALSE(s.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 3, column 18 (at /stageLevel)")) << log.lines().at(0).text;
}

TEST(PrefsStore, KeyHoldingWhatTheStoreCannotHoldIsDroppedAndTheRestKept) {
    // 1e39 is a double but no float; 99999999999 no int; 1e309 not even a double, 2^64 no 64-bit integer.
    const char* bad[] = {"true", "null", "[1, 2]", "{\"x\": 1}", "99999999999", "-3000000000", "1e39", "-1e39",
                         "1e309", "-1e309", "18446744073709551616", "[1, 1e309]", "{\"y\": 1e400}"};
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        support::TempDir dir;
        const std::string path = dir / "prefs.json";
        // The odd key stands between two good ones, so both a key before it and a key after it are
        // shown to survive. 18446744073709551616 would fit a float's range at about 1.8e19, yet it
        // is dropped and not rounded.
        const std::string content = std::string("{\"totalLevel\": 3, \"odd\": ") + value + ", \"vol\": 0.5}";
        support::WriteText(path, content);
        LogCapture log;
        PrefsStore s(path);
        EXPECT_TRUE(s.Load());
        EXPECT_EQ(s.GetInt("totalLevel", 1), 3);
        EXPECT_EQ(s.GetFloat("vol"), 0.5f);
        EXPECT_FALSE(s.HasKey("odd"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find("\"odd\""), std::string::npos) << log.lines()[0].text;

        // The file as it was is kept beside the mended one the next save writes.
        auto files = filesIn(dir.path());
        // Two entries before any save: unlike a corrupt file, this one gets a copy beside it.
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(support::ReadText(dir / files[1]), content);
        // Nothing was set here, yet the store is dirty: dropping a key already makes memory differ
        // from the file.
        EXPECT_TRUE(s.dirty());
        EXPECT_TRUE(s.Save());
        PrefsStore again(path);
        // Clears the first load's warning, so that the empty log below speaks for the second load
        // alone. The mended file no longer has the odd key, hence no warning and no further copy.
        log.Clear();
        EXPECT_TRUE(again.Load());
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(again.GetInt("totalLevel", 1), 3);
        EXPECT_EQ(filesIn(dir.path()).size(), 2u);
    }
}

// 9.0 where an integer is read is no integer: the default is used, never silently, and the value is
// neither lost from the file nor dropped by the next save.
TEST(PrefsStore, AKeyReadAsAnotherKindWarnsNamingItAndKeepsTheValue) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    const std::string content = "{\"totalLevel\": 9.0, \"coins\": 4, \"name\": 3}";
    support::WriteText(path, content);
    LogCapture log;
    PrefsStore s(path);
    ASSERT_TRUE(s.Load());
    EXPECT_EQ(s.GetInt("totalLevel", 1), 1);
    EXPECT_EQ(s.GetInt("totalLevel", 1), 1);
    EXPECT_EQ(s.GetString("name", "x"), "x");
    EXPECT_EQ(s.GetInt("coins"), 4);
    // Three reads met another kind, totalLevel twice and name once, but they give two lines. The
    // read of coins matched and logs nothing.
    ASSERT_EQ(log.lines().size(), 2u);  // once per key
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("\"totalLevel\" holds 9.0, not an integer"), std::string::npos)
        << log.lines()[0].text;
    EXPECT_NE(log.lines()[1].text.find("\"name\" holds 3, not a text"), std::string::npos) << log.lines()[1].text;
    auto files = filesIn(dir.path());
    ASSERT_EQ(files.size(), 2u);  // one copy of the file as it was
    EXPECT_EQ(support::ReadText(dir / files[1]), content);
    s.SetInt("coins", 5);
    ASSERT_TRUE(s.Save());
    // Saving after a change to coins writes totalLevel back as 9.0, still a float, although the
    // getter answered 1 for it.
    EXPECT_TRUE(nlohmann::json::parse(support::ReadText(path))["totalLevel"].is_number_float());
    s.SetInt("totalLevel", 2);  // set by the game: an integer from now on, and no more warnings
    log.Clear();
    EXPECT_EQ(s.GetInt("totalLevel", 1), 2);
    EXPECT_TRUE(log.lines().empty());
}

// JSON has no notation for infinity or NaN, and nlohmann::json writes them as null, which a later
// Load would drop as a bad key. SetFloat therefore refuses them and the former value stays.
TEST(PrefsStore, NeverStoresAFloatItCouldNotReadBack) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    PrefsStore s(path);
    s.SetInt("totalLevel", 3);
    s.SetFloat("vol", 0.5f);
    LogCapture log;
    for (float f : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
        s.SetFloat("vol", f);
    EXPECT_EQ(s.GetFloat("vol"), 0.5f);
    // Each refused set is reported, three for three, whereas a mismatched read is reported once
    // per key.
    EXPECT_EQ(log.Count("\"vol\""), 3);
    // The largest finite floats are the edge of what is accepted. Their text must not round up
    // past the float range, or Load would drop them as it does 1e39.
    s.SetFloat("max", std::numeric_limits<float>::max());
    s.SetFloat("min", -std::numeric_limits<float>::max());
    ASSERT_TRUE(s.Save());

    PrefsStore again(path);
    log.Clear();
    ASSERT_TRUE(again.Load());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(again.GetInt("totalLevel"), 3);
    EXPECT_EQ(again.GetFloat("vol"), 0.5f);
    EXPECT_EQ(again.GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetFloat("min"), -std::numeric_limits<float>::max());
}

TEST(PrefsStore, SecondCorruptFileDoesNotReplaceTheFirstOneKeptAside) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    // The first Load moves its file away, so the second write creates a new prefs.json. The two
    // loads follow at once, and the names given to the kept files must still differ.
    for (const char* content : {"{broken one", "{broken two"}) {
        support::WriteText(path, content);
        PrefsStore s(path);
        s.Load();
    }
    auto files = filesIn(dir.path());
    ASSERT_EQ(files.size(), 2u);
    // Compared as a set of contents, since the test does not rely on which of the two names sorts
    // first.
    std::set<std::string> kept;
    for (auto& f : files) kept.insert(support::ReadText(dir / f));
    EXPECT_EQ(kept, (std::set<std::string>{"{broken one", "{broken two"}));
}

TEST(PrefsStore, UnreadableFileIsNeverOverwritten) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    fs::create_directory(path);  // exists, but is no file
    LogCapture log;
    PrefsStore s(path);
    EXPECT_FALSE(s.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    s.SetInt("a", 1);
    // A failed read blocks saving even with a change pending, because the content at that path is
    // unknown. After a corrupt file saving works, since that one was moved out of the way.
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(fs::is_directory(path));
}

// No preferences file is that large: it is not read whole into memory, and not overwritten.
TEST(PrefsStore, AHugeFileIsNotReadAndNeverOverwritten) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    support::WriteText(path, "{\"totalLevel\": 80}");
    // The limit is 64 * 1048576 = 67108864 bytes, so this is the smallest size above it. The start
    // of the file is still the JSON text; the growth reads as zero bytes.
    fs::resize_file(path, (size_t{64} << 20) + 1);  // sparse: takes no disk
    LogCapture log;
    PrefsStore s(path);
    EXPECT_FALSE(s.Load());
    // Checking the reason tells a refusal by size from a parse error, which would have moved the
    // file aside.
    EXPECT_TRUE(log.Contains(LogLevel::Error, path + " cannot be read (it is larger than 64 MB)"));
    s.SetInt("totalLevel", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(fs::file_size(path), (size_t{64} << 20) + 1);
}

TEST(PlayerPrefs, EngineSavesAtSceneLoadAndAtQuit) {
    support::TempDir dir;
    const std::string path = dir / "prefs.json";
    EngineConfig config;
    config.dataDir = dir.path();
    // PlayerPrefs is static and works on the running engine's data folder, so the engine has to
    // exist before the first call.
    Engine engine(config);
    PlayerPrefs::SetInt("stageLevel", 4);
    EXPECT_FALSE(fs::exists(path));  // writes stay in memory until a save point
    engine.LoadSceneNow("Next");
    EXPECT_EQ(nlohmann::json::parse(support::ReadText(path))["stageLevel"], 4);

    // Set after the scene load has saved, so only Quit can bring this value to the file.
    PlayerPrefs::SetString("isSound", "SoundOff");
    engine.Quit();
    EXPECT_EQ(nlohmann::json::parse(support::ReadText(path))["isSound"], "SoundOff");
}

TEST(PlayerPrefs, LoadsTheDataFoldersFileOnFirstUse) {
    support::TempDir dir;
    // The file must be in place before the first PlayerPrefs call. No Load is called here; the
    // first getter brings it in.
    support::WriteText(dir / "prefs.json", "{\"totalLevel\": 7, \"StageChange\": \"On\", \"vol\": 0.5}");
    EngineConfig config;
    config.dataDir = dir.path();
    Engine engine(config);
    EXPECT_EQ(PlayerPrefs::GetInt("totalLevel", 1), 7);
    EXPECT_EQ(PlayerPrefs::GetString("StageChange"), "On");
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 0.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("vol"));
}
