/*
 * Checks the text format for scripted touches, where a line holds frame, finger, phase, x and y.
 * Parse takes the text and a name for it, Load takes a file, and both give events that remember
 * their source line. A bad script throws InputScriptError, whose message begins with the name and
 * line. The cases go from good input, through the three kinds of line ending, to bad lines and a
 * missing file.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/TempDir.h"

using namespace platform;

TEST(InputScript, ParsesEventsSkippingCommentsAndSortsByFrame) {
    auto s = InputScript::Parse(
        "# a tap and a drag\n"
        "\n"
        "5 1 Began 10 20\n"
        "  3 0 began 1.5 2   # case does not matter\n"
        "4 0 ENDED 1.5 2\n"
        "6 1 Moved 12 22\n"
        "7 1 Canceled 12 22\n",
        "tap.txt");
    ASSERT_EQ(s.events().size(), 5u);
    EXPECT_EQ(s.events()[0].frame, 3);
    EXPECT_EQ(s.events()[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.events()[0].position, Vector2(1.5f, 2));
    EXPECT_EQ(s.events()[0].line, 4);
    // Sorted, the frames run 3, 4, 5, 6, 7, so index 2 is the event written first.
    EXPECT_EQ(s.events()[2].fingerId, 1);
    EXPECT_EQ(s.events()[4].phase, TouchPhase::Canceled);
}

// A script saved with Windows or old Mac line endings plays the same; a first "#" line must not
// swallow the rest.
TEST(InputScript, LfCrlfAndCrLineEndingsReadAlike) {
    support::TempDir dir;
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        const std::string e = end;
        support::WriteText(dir / "tap.txt", "# one tap" + e + e + "10 0 Began 270 480" + e + "12 0 Ended 270 480" + e);
        auto s = InputScript::Load(dir / "tap.txt");
        ASSERT_EQ(s.events().size(), 2u);
        EXPECT_EQ(s.events()[0].line, 3);
        EXPECT_EQ(s.events()[1].line, 4);
        EXPECT_EQ(s.events()[1].phase, TouchPhase::Ended);
        EXPECT_EQ(s.events()[1].position, Vector2(270, 480));
        try {
            InputScript::Parse("# c" + e + "0 0 Began 1 2" + e + "1 0 Wiggle 1 2", "s.txt");
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& error) {
            // With a start position of 0, rfind can match at the very beginning and nowhere else,
            // which makes this a prefix test.
            EXPECT_EQ(std::string(error.what()).rfind("s.txt:3:", 0), 0u) << error.what();
        }
    }
}

TEST(InputScript, BadLinesAreErrorsNamingFileAndLine) {
    struct Case { const char* text; const char* where; const char* what; };
    // The last two rows have well-formed lines and fail on order: a finger must begin before it
    // moves and end before it begins again.
    const Case cases[] = {
        {"0 0 Tap 1 2", "s.txt:1:", "unknown phase \"Tap\""},
        {"# c\n0 0 Began 1", "s.txt:2:", "found 4 fields"},
        {"0 0 Began 1 2 3", "s.txt:1:", "found 6 fields"},
        {"x 0 Began 1 2", "s.txt:1:", "frame \"x\""},
        {"-1 0 Began 1 2", "s.txt:1:", "frame \"-1\""},
        {"0 -2 Began 1 2", "s.txt:1:", "finger \"-2\""},
        {"0 0 Began 1px 2", "s.txt:1:", "x \"1px\""},
        {"0 0 Began 1 nan", "s.txt:1:", "y \"nan\""},
        {"0 0 Began 1 2\n\n1 0 Moved 1 2\n2 0 Ended 1 2\n3 0 Moved 1 2", "s.txt:5:", "Moved without a Began"},
        {"0 0 Began 1 2\n1 0 Began 1 2", "s.txt:2:", "begins again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputScript::Parse(c.text, "s.txt");
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& e) {
            std::string m = e.what();
            EXPECT_EQ(m.rfind(c.where, 0), 0u) << m;
            EXPECT_NE(m.find(c.what), std::string::npos) << m;
        }
    }
}

TEST(InputScript, UnreadableFileIsAnErrorNamingIt) {
    support::TempDir dir;
    EXPECT_THROW(
        {
            try {
                InputScript::Load(dir / "missing.txt");
            } catch (const InputScriptError& e) {
                EXPECT_NE(std::string(e.what()).find(dir / "missing.txt"), std::string::npos);
                // Thrown on so that EXPECT_THROW still sees the exception after its message has
                // been checked.
                throw;
            }
        },
        InputScriptError);
}
