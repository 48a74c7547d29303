// Runs the built ragtap binary as a user would.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "support/AnalyticsLine.h"
#include "support/PunchScript.h"
#include "support/TempDir.h"

namespace {

// What a test sees of a finished run: its exit code and its whole stderr text.
struct RunResult {
    int exitCode = -1;
    std::string err;
};

// Makes one shell word of any path. A single quote closes the quoted part, adds an escaped quote
// and opens it again, so it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// `env` (VAR=value ...) is set for the run only.
RunResult ragtap(const std::string& args, const support::TempDir& scratch, const std::string& env = "") {
    // The line goes through the shell, so `env` may also hold shell commands or a wrapper such as
    // timeout. `args` is pasted in as it is, and callers must quote their paths. Each run
    // overwrites the stderr file, so the text returned belongs to this run alone.
    const std::string errFile = scratch / "stderr.txt";
    const std::string cmd = env + " " + quote(RAGTAP_BINARY) + " " + args + " >/dev/null 2>" + quote(errFile);
    int status = std::system(cmd.c_str());
    RunResult r;
    // A run killed by a signal gives -1 here, or 128 plus the signal number if the shell reports
    // it. Neither can be mistaken for the expected 2.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = support::ReadText(errFile);
    return r;
}

}  // namespace

TEST(RagtapBinary, BadOptionsAndUnusableFilesExitWithTwoAndAClearMessage) {
    support::TempDir scratch, data;
    // A usable data folder is added to the cases about other options, so that the folder is not
    // what fails.
    const std::string d = " --data-dir " + quote(data.path());
    // The unknown phase stands on the second line, which is why the message must contain ":2:".
    support::WriteText(scratch / "bad-input.txt", "0 0 Began 1 2\n1 0 Wiggle 1 2\n");
    // 300 characters is above the 255-byte limit for a name on common Linux file systems, so
    // opening it fails with an error other than "not found".
    const std::string longName(300, 'a');
    struct Case { std::string args; std::string says; };
    const Case cases[] = {
        {"--headless", "--frames"},
        {"--headless --frames abc" + d, "\"abc\""},
        {"--headless --frames 5 --bogus" + d, "unknown option \"--bogus\""},
        {"--headless --frames 5 --screen 12" + d, "WIDTHxHEIGHT"},
        {"--frames 5 --screen 50000x50000" + d, "at most 8192"},
        {"--headless --frames 5 --input " + quote(scratch / "none.txt") + d, scratch / "none.txt"},
        {"--headless --frames 5 --input " + quote(scratch / "bad-input.txt") + d,
         scratch / "bad-input.txt" + ":2: unknown phase \"Wiggle\""},
        {"--headless --frames 5 --assets " + quote(scratch / "no-assets") + d, scratch / "no-assets"},
        {"--headless --frames 5 --data-dir " + quote(scratch / "bad-input.txt/sub"), "bad-input.txt/sub"},
        // Longer than a file name may be.
        {"--headless --frames 5 --input " + quote(scratch / longName) + d, scratch / longName},
        {"--headless --frames 5 --assets " + quote(scratch / longName) + d, scratch / longName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = ragtap(c.args, scratch);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        // The text is checked along with the code, since exit code 2 alone could come from a
        // different error.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Refused before the game starts (no log in the data folder), not after the frames have run.
TEST(RagtapBinary, AScreenshotPathThatCannotBeWrittenIsRefusedAtOnce) {
    namespace fs = std::filesystem;
    support::TempDir scratch;
    support::WriteText(scratch / "file.txt", "x\n");
    // Nothing reads from this pipe, so a plain open for writing would block the run instead of
    // failing.
    ASSERT_EQ(::mkfifo((scratch / "pipe.png").c_str(), 0644), 0);
    fs::create_directory(scratch / "locked");
    // The folder can be listed and entered but not written to, so creating a file in it is
    // refused.
    fs::permissions(scratch / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case { std::string path; std::string says; };
    std::vector<Case> cases = {
        {scratch / "no-such-folder/shot.png", "no-such-folder does not exist"},
        {scratch.path(), "it is a folder"},
        {"/dev/full", "it is not a plain file"},  // the picture would be renamed over the device
        {scratch / "pipe.png", "it is not a plain file"},
        {scratch / "file.txt/shot.png", "file.txt is not a folder"},
        {scratch / std::string(300, 'a') + ".png", std::string(300, 'a')},
    };
    if (::geteuid() != 0) cases.push_back({scratch / "locked/shot.png", "Permission denied"});  // root writes anyway
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new data folder for each case, so a log found in it could only come from this run.
        support::TempDir data;
        RunResult r = ragtap("--frames 30 --screenshot " + quote(c.path) + " --data-dir " + quote(data.path()), scratch);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find("cannot write the screenshot " + c.path), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(data / "ragtap.log"));
    }
    // The device and the pipe must still be what they were, not replaced by a picture file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_fifo(scratch / "pipe.png"));
}

// The disk fills up under the picture (here: a file size limit, the same failed write to the game):
// the run fails naming the path, and the old picture is kept whole.
TEST(RagtapBinary, AScreenshotThatCannotBeWrittenAtTheEndFailsAndKeepsTheOldPicture) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "needs a display";
    namespace fs = std::filesystem;
    support::TempDir scratch, data;
    const std::string shot = scratch / "shot.png";
    support::WriteText(shot, "the old picture");
    // The ignored XFSZ signal is inherited by the game, so going over the limit makes the write
    // fail instead of killing the process. The limit of 32 counts blocks of 512 or 1024 bytes,
    // depending on the shell, which makes 16 or 32 KiB.
    RunResult r = ragtap("--frames 5 --seed 1 --screenshot " + quote(shot) + " --data-dir " + quote(data.path()),
                         scratch, "trap '' XFSZ; ulimit -f 32;");
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("cannot write the screenshot " + shot + ": "), std::string::npos) << r.err;
    // This is the system's text for the error that a write over the size limit returns.
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(support::ReadText(shot), "the old picture");
    // The half-written temporary file must be gone as well.
    EXPECT_FALSE(fs::exists(shot + ".tmp"));
    // The log must not report a picture that was never saved.
    EXPECT_EQ(support::ReadText(data / "ragtap.log").find("screenshot of frame"), std::string::npos);
}

// A scene, template or table the user broke is theirs to fix: exit 2 naming the file, never a crash.
TEST(RagtapBinary, BrokenAssetFileExitsWithTwoNamingTheFile) {
    namespace fs = std::filesystem;
    // 100,000 nested arrays could exhaust the stack of a parser that recurses without a limit, so
    // a depth error is expected instead.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case { const char* file; std::string from, to; std::string says; };
    // 1e309 is above the largest double, about 1.8e308. 4294967305 is 2^32 + 9 and would turn into
    // 9 if it were cut to 32 bits. Where "{" is the text replaced, the new key lands at the root
    // of the file.
    const Case cases[] = {
        {"enemies/EnemyGroup.json", "\"position\": [0, 1.0, 0]", "\"position\": " + deep, "nested deeper than"},
        {"enemies/EnemyGroup.json", "\"position\": [0, 1.0, 0]", "\"position\": [0, 1e309, 0]", "number overflow"},
        {"scenes/HandPhysics.json", "{", "{\"comment\": " + deep + ",", "nested deeper than"},
        {"layers.json", "{", "{\"Big\": 4294967305,", "/Big"},
        {"physics.json", "{", "{\"x\": 1e309,", "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.says);
        support::TempDir scratch, data;
        const std::string assets = scratch / "assets";
        // Each case damages its own copy, so the source assets stay whole and the cases do not
        // affect each other.
        fs::copy(RAGTAP_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
        std::string text = support::ReadText(assets + "/" + c.file);
        const size_t at = text.find(c.from);
        // Stops the test if the asset no longer contains the text to replace; otherwise the file
        // would go in undamaged. Only the first match is replaced.
        ASSERT_NE(at, std::string::npos);
        support::WriteText(assets + "/" + c.file, text.replace(at, c.from.size(), c.to));
        RunResult r = ragtap("--headless --frames 120 --assets " + quote(assets) + " --data-dir " + quote(data.path()),
                             scratch);
        EXPECT_EQ(r.exitCode, 2) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 400);
        EXPECT_LT(r.err.size(), 2000u);  // the message quotes the place, not the file
    }
}

// Another game holds the folder (its lock is taken here as that game would): this one says so and
// exits 2 without reading, renaming or writing anything in it.
TEST(RagtapBinary, ASecondGameOnALockedDataFolderExitsTwoTouchingNothing) {
    namespace fs = std::filesystem;
    support::TempDir scratch, data;
    // Known contents, compared byte for byte after the refused run.
    support::WriteText(data / "prefs.json", "{\"totalLevel\": 80, \"isSegmented\": 1}");
    support::WriteText(data / "ragtap.log", "INFO the first game's log\n");
    // The lock belongs to this open of the file, so the game's own open of it conflicts even
    // though the test started the game. O_CLOEXEC keeps the descriptor from being passed on to
    // that run.
    const int fd = ::open((data / "ragtap.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    RunResult r = ragtap("--headless --frames 30 --seed 7 --data-dir " + quote(data.path()), scratch);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("the data folder " + data.path() + " is in use by another game"), std::string::npos) << r.err;
    // The whole list of names is compared, so a leftover temporary or renamed file fails the test
    // too.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(data.path())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"prefs.json", "ragtap.log", "ragtap.lock"}));
    EXPECT_EQ(support::ReadText(data / "prefs.json"), "{\"totalLevel\": 80, \"isSegmented\": 1}");
    EXPECT_EQ(support::ReadText(data / "ragtap.log"), "INFO the first game's log\n");
    ::close(fd);
    // Closing the descriptor released the lock. The lock file is still there, which shows that the
    // lock counts and not the file's presence.
    r = ragtap("--headless --frames 30 --seed 7 --data-dir " + quote(data.path()), scratch);
    EXPECT_EQ(r.exitCode, 0) << r.err;  // free once the first has gone
}

// Something other than a plain file in an asset's place (a pipe would hang the read, a link to
// /dev/zero never ends, a folder or a huge file is no asset) is a load error naming the file.
TEST(RagtapBinary, APipeDeviceFolderOrHugeFileInAnAssetsPlaceExitsTwoNamingIt) {
    namespace fs = std::filesystem;
    enum Kind { Pipe, Zero, Folder, Huge };
    struct Case { const char* file; Kind kind; const char* says; };
    // The sound and picture cases expect exit 2 although the run is headless, so these files must
    // be checked even when nothing is played or drawn.
    const Case cases[] = {
        {"physics.json", Pipe, "it is a pipe"},
        {"scenes/Boot.json", Zero, "it is a device"},
        {"enemies/EnemyGroup.json", Pipe, "it is a pipe"},
        {"sounds/attack_1.wav", Pipe, "it is a pipe"},
        {"ui/bubble.png", Folder, "it is a folder"},
        {"anim/enemy/idle.json", Zero, "it is a device"},
        {"layers.json", Huge, "larger than 64 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        support::TempDir scratch, data;
        const std::string assets = scratch / "assets";
        fs::copy(RAGTAP_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
        const std::string file = assets + "/" + c.file;
        // The real file goes first, because a pipe, link or folder cannot be created over an
        // existing name.
        fs::remove(file);
        if (c.kind == Pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        if (c.kind == Zero) fs::create_symlink("/dev/zero", file);
        if (c.kind == Folder) fs::create_directory(file);
        if (c.kind == Huge) {
            support::WriteText(file, "{}");
            // One byte over the limit: 64 MiB is 67108864 bytes and the file gets 67108865. It is
            // extended rather than written out, which takes little disk space on most file
            // systems.
            fs::resize_file(file, (size_t{64} << 20) + 1);
        }
        // A hang is killed, which is no exit 2.
        RunResult r = ragtap("--headless --frames 120 --assets " + quote(assets) + " --data-dir " + quote(data.path()),
                             scratch, "timeout -s KILL 60");
        EXPECT_EQ(r.exitCode, 2) << r.err.substr(0, 400);
        // The full path is expected here, not just the name inside the assets folder.
        EXPECT_NE(r.err.find(file), std::string::npos) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 400);
    }
}

// Links planted in the data folder, where the game writes, are never written through.
TEST(RagtapBinary, PlantedLinksInTheDataFolderLeaveTheirTargetsUntouched) {
    namespace fs = std::filesystem;
    support::TempDir scratch, data, elsewhere;
    // The two .tmp names stand for the step before a save, the other three for files written under
    // their final name.
    const char* names[] = {"prefs.json.tmp", "settings.json.tmp", "analytics.jsonl", "attribution.jsonl", "ragtap.log"};
    for (const char* name : names) {
        support::WriteText(elsewhere / name, "precious\n");
        fs::create_symlink(elsewhere / name, data / name);
    }
    RunResult r = ragtap("--headless --frames 120 --seed 7 --data-dir " + quote(data.path()), scratch);
    // The links must not stop the game: the run still has to end normally.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : names) EXPECT_EQ(support::ReadText(elsewhere / name), "precious\n") << name;
    // symlink_status looks at the entry itself and does not follow it, so a link left in place
    // would fail these checks.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "prefs.json")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "settings.json")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "ragtap.log")));
    const std::string log = support::ReadText(data / "ragtap.log");
    // The log link is replaced by a real file, while the analytics link is refused, and the log
    // has to say why.
    EXPECT_NE(log.find("Cannot open " + data / "analytics.jsonl" + " for writing (it is a link)"), std::string::npos);
}

TEST(RagtapBinary, HeadlessRunBootsTheGameExitsZeroAndWritesItsFiles) {
    support::TempDir scratch, data;
    support::WriteText(scratch / "tap.txt", "# one tap\n10 0 Began 270 480\n12 0 Ended 270 480\n");
    RunResult r = ragtap("--headless --frames 300 --seed 7 --data-dir " + quote(data.path()) + " --input " +
                       quote(scratch / "tap.txt"),
                   scratch);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = support::ReadText(data / "ragtap.log");
    ASSERT_FALSE(log.empty());
    const std::regex entry("(INFO|WARNING|ERROR) .*");
    std::istringstream lines(log);
    // Each line has to match from start to end, so an entry that spills onto a second line without
    // a level word fails.
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, entry)) << line;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.json"));
    auto prefs = nlohmann::json::parse(support::ReadText(data / "prefs.json"));
    // The flag is written by UserSegment's first boot, so it shows that this step ran and was
    // saved.
    EXPECT_EQ(prefs.value("isSegmented", 0), 1);
    std::set<std::string> events;
    for (auto& line : support::AnalyticsLine::ReadFile(data / "analytics.jsonl")) events.insert(line.event);
    // App_Open is sent before the game scene is loaded and Stage_Start belongs to a stage, so the
    // two together show that the hand-over worked.
    EXPECT_TRUE(events.count("App_Open"));
    EXPECT_TRUE(events.count("Stage_Start"));
}

// Headless there is no window and no sound: SDL, its mixer and the many libraries they pull in
// are never mapped.
TEST(RagtapBinary, AHeadlessRunLoadsNeitherSdlNorItsMixer) {
    support::TempDir scratch, data;
    // With LD_DEBUG=files the glibc loader lists on stderr each library it opens, including those
    // opened later at run time.
    RunResult r = ragtap("--headless --frames 2 --seed 7 --data-dir " + quote(data.path()), scratch, "LD_DEBUG=files");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A control: without it the SDL check below would also pass if the loader had printed nothing.
    ASSERT_NE(r.err.find("file=libstdc++"), std::string::npos) << "the loader listed nothing";
    EXPECT_EQ(r.err.find("file=libSDL2"), std::string::npos);
}

TEST(RagtapBinary, OneUnreadableValueInThePreferencesCostsOnlyThatValue) {
    support::TempDir scratch, data;
    // No "isSegmented": the first boot writes its flags, so the file is saved again at once.
    support::WriteText(data / "prefs.json", "{\"totalLevel\": 3, \"vol\": 1e39}");
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The first run has
    // to drop that value and keep the level; the second has to read the mended file without
    // trouble.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        RunResult r = ragtap("--headless --frames 30 --seed 7 --data-dir " + quote(data.path()), scratch);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(support::ReadText(data / "prefs.json")).value("totalLevel", 0), 3);
    }
    std::vector<int> levels;
    for (auto& line : support::AnalyticsLine::ReadFile(data / "analytics.jsonl"))
        if (line.event == "Stage_Start") levels.push_back(line.param("Stage").get<int>());
    // One Stage_Start from each run, both at level 3: the level was kept and the second run added
    // to the analytics file.
    EXPECT_EQ(levels, (std::vector<int>{3, 3}));
    int aside = 0;
    // rfind with position 0 matches only at the start of the name, and each match adds 1.
    for (auto& e : std::filesystem::directory_iterator(data.path()))
        aside += e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);  // the first boot kept the original; the second found nothing to mend
}

// ---------------------------------------------------------------- sound in a window run

bool HaveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

TEST(RagtapBinary, WithoutASoundDeviceTheWindowRunSaysSoOnceAndPlaysSilently) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    support::TempDir scratch, data;
    // The driver is forced to a device name that does not exist, so opening the sound fails even
    // on a machine that has sound.
    RunResult r = ragtap("--frames 5 --screenshot " + quote(scratch / "shot.png") + " --data-dir " + quote(data.path()),
                         scratch, "SDL_AUDIODRIVER=alsa AUDIODEV=ragtap-no-such-device");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The ALSA library prints its own errors to stderr, and they must not reach the user.
    EXPECT_EQ(r.err.find("ALSA"), std::string::npos) << r.err;
    const std::string log = support::ReadText(data / "ragtap.log");
    size_t count = 0;
    // Each search starts one character after the last match, so repeated messages are all counted.
    for (size_t at = log.find("playing on the silent driver"); at != std::string::npos;
         at = log.find("playing on the silent driver", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << log;
}

// The disk driver writes the mix to a file: the first punch of the scripted clear (between frames
// 125 and 150; the output is silent before it) is in it.
TEST(RagtapBinary, AWindowRunsHitsAreInItsSoundOutput) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs a display";
    support::TempDir scratch, data;
    // The script walks and taps, and the fixed seed keeps the run the same each time.
    support::WriteText(scratch / "punch.txt", support::WalkAndTapScript());
    const std::string out = scratch / "sound.raw";
    // 160 frames leave at least 10 after the latest frame at which the punch is expected.
    RunResult r = ragtap("--frames 160 --seed 1 --screenshot " + quote(scratch / "shot.png") + " --input " +
                             quote(scratch / "punch.txt") + " --data-dir " + quote(data.path()),
                         scratch, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + quote(out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = support::ReadText(data / "ragtap.log");
    // Checked first, so that a punch that missed is not taken for missing sound.
    ASSERT_NE(log.find("HitSound"), std::string::npos);
    const std::string sound = support::ReadText(out);  // signed 16-bit stereo; the music is off
    long loud = 0;
    // Both channels count as separate samples. The bound i + 1 leaves out a last odd byte.
    for (size_t i = 0; i + 1 < sound.size(); i += 2) {
        // The low byte comes first: E8 03 gives 1000, which is not yet loud, and E9 03 gives 1001,
        // which is. Going through uint8_t keeps a byte above 127 from spreading its sign into the
        // high byte.
        const auto v = static_cast<int16_t>(static_cast<uint8_t>(sound[i]) | (static_cast<uint8_t>(sound[i + 1]) << 8));
        if (v > 1000 || v < -1000) ++loud;
    }
    // More than 1000 loud samples are required, so a short click does not pass for a hit.
    EXPECT_GT(loud, 1000) << sound.size() << " bytes of output";
}
