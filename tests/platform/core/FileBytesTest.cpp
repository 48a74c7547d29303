#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/FileBytes.h"
#include "support/TempDir.h"

// Only plain files are read, and only up to the limit; anything else is refused at once with the
// reason, never read (a pipe would block, /dev/zero never ends).
TEST(FileBytes, ReadsPlainFilesAndRefusesEverythingElseAtOnce) {
    namespace fs = std::filesystem;
    support::TempDir dir;
    support::WriteText(dir / "ok.json", "{\"a\": 1}");
    support::WriteText(dir / "empty.json", "");
    ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.png");
    fs::create_symlink(dir / "ok.json", dir / "link.json");
    fs::create_directory(dir / "folder.png");
    support::WriteText(dir / "big.json", "");
    fs::resize_file(dir / "big.json", platform::kMaxFileBytes + 1);  // sparse: takes no disk
    struct Case { std::string name; std::string text; std::string error; };
    const Case cases[] = {
        {"ok.json", "{\"a\": 1}", ""},
        {"empty.json", "", ""},
        {"link.json", "{\"a\": 1}", ""},  // a link to a plain file is that file
        {"pipe.wav", "", "it is a pipe, not a plain file"},
        {"zero.png", "", "it is a device, not a plain file"},
        {"folder.png", "", "it is a folder, not a file"},
        {"big.json", "", "it is larger than 64 MB"},
        {"missing.json", "", "there is no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "stale", error;
        std::vector<unsigned char> bytes;
        const bool ok = platform::ReadFileBytes(dir / c.name, text, error);
        EXPECT_EQ(ok, c.error.empty());
        EXPECT_EQ(error, c.error);
        if (ok) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(platform::ReadFileBytes(dir / c.name, bytes, error), ok);
        EXPECT_EQ(platform::PlainFileProblem(dir / c.name), c.error);
    }
    std::string text, error;
    EXPECT_FALSE(platform::ReadFileBytes(dir / "ok.json", text, error, 3));
    EXPECT_EQ(error, "it is larger than 3 bytes");
}
