/*
 * Checks the text that Format, ToText and FormatFixed produce, by exact string comparison. Each
 * test builds a table of rows holding a label, the text produced and the text wanted, then hands
 * it to Check, which compares them one by one. The formatting calls run while the table is being
 * built, so a call that crashed or threw would do so before any row of that table was compared.
 * The tests share no state and can run in any order.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using namespace platform;

namespace {
struct Case {
    const char* name;
    // Both are owned strings, so a row holds its result after the temporary returned by Format is
    // gone.
    std::string got, want;
};

void Check(const std::vector<Case>& cases) {
    // EXPECT, not ASSERT, so one wrong row does not hide the rows after it. The label is printed
    // with a failure because the line number reported is this one for every row.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}
}  // namespace

TEST(CoreFormat, PlaceholdersAndEscapes) {
    // Doubled braces are consumed first: "{{{0}}}" with 1 reads as a literal brace, the item, and
    // a literal brace, giving "{1}". An item that cannot be resolved is copied through unchanged,
    // with its format part, instead of failing. Width applies after formatting and counts
    // characters, not bytes: 2.25 under "{0,6:F1}" becomes "2.3" and then gets three spaces, and
    // the three-byte 距 in a width of 3 gets two.
    Check({
        {"two ints", Format("{0}/{1}", 5, 5), "5/5"},
        {"reordered", Format("{1} before {0}", "a", "b"), "b before a"},
        {"repeated", Format("{0}{0}{0}", 7), "777"},
        {"no args", Format("plain text"), "plain text"},
        {"escaped braces", Format("{{0}}"), "{0}"},
        {"escaped around item", Format("{{{0}}}", 1), "{1}"},
        {"key pattern", Format("enemyName_{0}_{1}", 3, 12), "enemyName_3_12"},
        {"missing index", Format("{2}", 1), "{2}"},
        {"missing with fmt", Format("{1:F2} x", 1), "{1:F2} x"},
        {"missing, no args", Format("kill{0}: {1}"), "kill{0}: {1}"},
        {"unclosed", Format("{0", 1), "{0"},
        {"unclosed fmt", Format("a {0:F2", 1), "a {0:F2"},
        {"not an index", Format("{x}", 1), "{x}"},
        {"empty item", Format("{}", 1), "{}"},
        {"lone close", Format("a } b", 1), "a } b"},
        {"huge index", Format("{99999999999}", 1), "{99999999999}"},
        {"alignment right", Format("[{0,5}]", 42), "[   42]"},
        {"alignment left", Format("[{0,-4}]", "ab"), "[ab  ]"},
        {"alignment with fmt", Format("[{0,6:F1}]", 2.25f), "[   2.3]"},
        {"alignment counts characters", Format("[{0,3}]", "距"), "[  距]"},
        {"utf8 text", Format("💥 距離: {0:F2}, 移動係数: {1:F2}", 1.234f, 0.5f), "💥 距離: 1.23, 移動係数: 0.50"},
        {"fps line", Format("Current FPS: {0:F2}, Average FPS: {1:F2}", 59.99999f, 60.0f),
         "Current FPS: 60.00, Average FPS: 60.00"},
    });
}

TEST(CoreFormat, ArgumentKinds) {
    // The integer rows sit where a narrower path would break: 4000000000 does not fit a signed
    // 32-bit int, and LLONG_MIN has no positive counterpart in long long. The vector, quaternion
    // and color rows fix the decimals at two, five and three.
    Check({
        {"bool", Format("{0} {1}", true, false), "True False"},
        {"c string", Format("{0}", "hi"), "hi"},
        {"std::string", Format("{0}", std::string("there")), "there"},
        {"string ignores fmt", Format("{0:F2}", "abc"), "abc"},
        {"long long min", Format("{0}", LLONG_MIN), "-9223372036854775808"},
        {"unsigned", Format("{0}", 4000000000u), "4000000000"},
        {"size_t", Format("{0}", std::size_t(3)), "3"},
        {"vector3", Format("at {0}", Vector3(1, 2, 3)), "at (1.00, 2.00, 3.00)"},
        {"vector2", Format("{0}", Vector2(0.5f, -1)), "(0.50, -1.00)"},
        {"quaternion", Format("{0}", Quaternion::Identity()), "(0.00000, 0.00000, 0.00000, 1.00000)"},
        {"color", Format("{0}", Color::Red()), "RGBA(1.000, 0.000, 0.000, 1.000)"},
    });
}

TEST(CoreFormat, DefaultNumberText) {
    // The default text is the shortest that still identifies the value in its own type, written
    // without an exponent here. A float must not be widened first: 0.1f as a double would print as
    // 0.10000000149011612. The same sum therefore gives "0.3" in float but "0.30000000000000004"
    // in double. Negative zero loses its sign.
    Check({
        {"half", Format("{0}", 0.5f), "0.5"},
        {"integral float", Format("{0}", 30.0f), "30"},
        {"tenth float", Format("{0}", 0.1f), "0.1"},
        {"third float", Format("{0}", 1.0f / 3), "0.33333334"},
        {"sum float", Format("{0}", 0.1f + 0.2f), "0.3"},
        {"small float", Format("{0}", 1e-5f), "0.00001"},
        {"big float", Format("{0}", 1e10f), "10000000000"},
        {"negative float", Format("{0}", -2.75f), "-2.75"},
        {"negative zero", Format("{0}", -0.0f), "0"},
        {"double", Format("{0}", 0.1), "0.1"},
        {"third double", Format("{0}", 1.0 / 3), "0.3333333333333333"},
        {"sum double", Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {"nan", Format("{0}", NAN), "NaN"},
        {"infinity", Format("{0} {1}", INFINITY, -INFINITY), "Infinity -Infinity"},
        {"ToText float", ToText(0.5f), "0.5"},
        {"ToText float 2", ToText(123.456f), "123.456"},
        {"ToText double", ToText(2.0), "2"},
        {"ToText negative zero", ToText(-0.0), "0"},
    });
}

TEST(CoreFormat, StandardSpecs) {
    // Rounding works on the decimal text of the value, with halves going away from zero: 1.005f is
    // stored slightly below 1.005, yet F2 gives "1.01". The sign is dropped when only zeros
    // remain, and grouping follows rounding, so 999.5 under N0 becomes "1,000". D3 counts digits
    // without the sign, hence "-007". A specifier that is unknown, or does not suit the type,
    // gives the default text.
    Check({
        {"F2 float", Format("{0:F2}", 3.14159f), "3.14"},
        {"F2 int", Format("{0:F2}", 5), "5.00"},
        {"F0 half away from zero", Format("{0:F0}", 2.5f), "3"},
        {"F0 negative half", Format("{0:F0}", -2.5f), "-3"},
        {"F2 written midpoint", Format("{0:F2}", 1.005f), "1.01"},
        {"F2 tie", Format("{0:F2}", 0.125f), "0.13"},
        {"F2 carry", Format("{0:F2}", 9.999f), "10.00"},
        {"F2 negative tiny", Format("{0:F2}", -0.001f), "0.00"},
        {"F1 double", Format("{0:F1}", -1.25), "-1.3"},
        {"F default", Format("{0:F}", 1.0f), "1.00"},
        {"f lower", Format("{0:f3}", 0.5f), "0.500"},
        {"F4 pads", Format("{0:F4}", 0.1f), "0.1000"},
        {"F2 nan", Format("{0:F2}", NAN), "NaN"},
        {"F2 infinity", Format("{0:F2}", INFINITY), "Infinity"},
        {"D3", Format("{0:D3}", 7), "007"},
        {"D3 negative", Format("{0:D3}", -7), "-007"},
        {"D3 wide", Format("{0:D3}", 1234), "1234"},
        {"D", Format("{0:D}", 42), "42"},
        {"D on float falls back", Format("{0:D3}", 1.5f), "1.5"},
        {"N0", Format("{0:N0}", 1234567), "1,234,567"},
        {"N0 small", Format("{0:N0}", 999), "999"},
        {"N0 negative", Format("{0:N0}", -1234), "-1,234"},
        {"N0 rounds", Format("{0:N0}", 999.5f), "1,000"},
        {"N2 double", Format("{0:N2}", 1234567.891), "1,234,567.89"},
        {"N default", Format("{0:N}", 1000), "1,000.00"},
        {"X", Format("{0:X}", 255), "FF"},
        {"x4", Format("{0:x4}", 255), "00ff"},
        {"X negative int", Format("{0:X}", -1), "FFFFFFFF"},
        {"P0", Format("{0:P0}", 0.5f), "50 %"},
        {"P1", Format("{0:P1}", 0.12345), "12.3 %"},
        {"E2", Format("{0:E2}", 12345.678), "1.23E+004"},
        {"e default", Format("{0:e}", 0.00012f), "1.200000e-004"},
        {"G falls back", Format("{0:G}", 0.5f), "0.5"},
        {"unknown letter", Format("{0:Q}", 1.5f), "1.5"},
        {"unknown text", Format("{0:hello}", 2), "2"},
    });
}

TEST(CoreFormat, CustomPatterns) {
    // A 0 forces a digit while a # shows one only if it is significant, so 2.0 under "0.#" loses
    // its point as well. A comma after the last digit place divides by a thousand: 12345 becomes
    // 12.345 and prints as "12".
    Check({
        {"0.00", Format("{0:0.00}", 3.14159), "3.14"},
        {"0.0 int", Format("{0:0.0}", 4), "4.0"},
        {"#,##0", Format("{0:#,##0}", 1234567), "1,234,567"},
        {"0.# trims", Format("{0:0.#}", 2.0f), "2"},
        {"0.# rounds", Format("{0:0.#}", 2.25f), "2.3"},
        {"00", Format("{0:00}", 5), "05"},
        {"#.## below one", Format("{0:#.##}", 0.5f), ".5"},
        {"0.00 negative zero", Format("{0:0.00}", -0.0001f), "0.00"},
        {"thousands scale", Format("{0:0,}", 12345), "12"},
    });
}

TEST(CoreFormat, FormatFixedHelper) {
    // A negative count of decimals is treated as zero, so 1.5 with -3 rounds to "2". 2.675 is
    // stored just below its written value but still rounds up to "2.68".
    Check({
        {"two", FormatFixed(1.0f, 2), "1.00"},
        {"zero decimals", FormatFixed(2.5f, 0), "3"},
        {"double", FormatFixed(2.675, 2), "2.68"},
        {"negative decimals clamp", FormatFixed(1.5f, -3), "2"},
        {"large", FormatFixed(1e10f, 1), "10000000000.0"},
        {"tiny", FormatFixed(1e-30f, 3), "0.000"},
    });
}
