// The parser every game file goes through: where a fault is, and which numbers fit.
#include <cfloat>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/core/JsonParser.h"
#include "platform/core/JsonQuickParser.h"

using platform::JsonParser;

TEST(JsonParser, NestingUpToTheLimitParsesOneLevelMoreIsAFault) {
    nlohmann::json doc;
    JsonParser::Fault fault;
    const int n = JsonParser::kMaxDepth;
    EXPECT_TRUE(JsonParser::Parse(std::string(n, '[') + std::string(n, ']'), doc, fault));
    ASSERT_FALSE(JsonParser::Parse("{\"a\":\n " + std::string(n, '[') + std::string(n, ']') + "}", doc, fault));
    EXPECT_EQ(fault.line, 2u);
    EXPECT_EQ(fault.column, static_cast<size_t>(n) + 1);  // the first bracket past the limit
    // Each array is the first element of the one around it, so the path to the fault is the key
    // followed by a run of zeros.
    EXPECT_EQ(fault.pointer.substr(0, 7), "/a/0/0/");
    EXPECT_NE(fault.what.find("nested deeper than"), std::string::npos);
}

TEST(JsonParser, NumbersAreTakenOnlyWhereTheirKindHoldsThem) {
    struct Case { const char* json; bool isInt; int i; bool isFloat; float f; };
    // 4294967305 is 2^32 + 9, which would turn into 9 if cut to 32 bits. 3.0 is refused as an int
    // because of how it is written, though its value is whole. 3.4028235e38 read as a double lies
    // slightly above FLT_MAX, so a plain comparison with FLT_MAX would wrongly refuse it; 1e39 is
    // truly out of range.
    const Case cases[] = {
        {"2147483647", true, INT_MAX, true, 2147483647.0f},
        {"-2147483648", true, INT_MIN, true, -2147483648.0f},
        {"2147483648", false, 0, true, 2147483648.0f},
        {"4294967305", false, 0, true, 4294967305.0f},  // not layer 9
        {"3.0", false, 0, true, 3.0f},
        {"3.4028235e38", false, 0, true, FLT_MAX},  // the largest float as it is written
        {"-3.4028235e38", false, 0, true, -FLT_MAX},
        {"1e39", false, 0, false, 0},
        {"\"7\"", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto j = nlohmann::json::parse(c.json);
        int i = 0;
        float f = 0;
        EXPECT_EQ(JsonParser::ToInt(j, i), c.isInt);
        // The output is compared only after a success; nothing is required of it when the
        // conversion is refused.
        if (c.isInt) {
            EXPECT_EQ(i, c.i);
        }
        EXPECT_EQ(JsonParser::ToFloat(j, f), c.isFloat);
        if (c.isFloat) {
            EXPECT_EQ(f, c.f);
        }
    }
}

namespace {

// Same kinds and values all the way down: json's own == takes 1 and 1.0 (and 1u and 1) for equal.
bool SameDocument(const nlohmann::json& a, const nlohmann::json& b) {
    // The type separates signed, unsigned and floating numbers, which is the difference ==
    // ignores.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // Objects keep their keys sorted, so equal objects can be walked in step. The size check
        // above keeps ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameDocument(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameDocument(a[i], b[i])) return false;
        return true;
    }
    // Comparing the bytes tells -0.0 from 0.0, which == treats as equal, and demands the same
    // double down to the last bit.
    if (a.is_number_float()) return std::memcmp(&a.get_ref<const double&>(), &b.get_ref<const double&>(), sizeof(double)) == 0;
    return a == b;
}

}  // namespace

// The quick reader and the general parser build the same document from every well-formed text,
// and the quick one leaves every fault, and every number beyond its kind, to the general one.
TEST(JsonParser, TheQuickReaderBuildsWhatTheGeneralParserBuilds) {
    const int n = JsonParser::kMaxDepth;
    const std::vector<std::string> wellFormed = {
        R"({"b": 1, "a": [true, false, null], "c": {}, "d": [], "e": ""})",
        " \t\r\n[1, -1, 0, -0, 18446744073709551615, -9223372036854775808, 2.5, -0.0, 1e2, 1E-2, 3.0e+1] ",
        "[0.1, 0.30000000000000004, 1.7976931348623157e308, 4.9e-324, 1e-400, 123456789012345678901234567890.5]",
        R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u4e2d", "\ud83d\ude00", "é中😀", "\u0000"])",
        R"({"k": 1, "k": [2], "k": {"x": 3}})",  // the last of a repeated key
        std::string(n, '[') + std::string(n, ']'),
        "\"plain\"", "7", "null",
    };
    for (const std::string& text : wellFormed) {
        SCOPED_TRACE(text.substr(0, 80));
        nlohmann::json quick;
        // ASSERT, because after a refusal there is no finished document to compare.
        ASSERT_TRUE(platform::JsonQuickParser::TryParse(text, quick, n));
        EXPECT_TRUE(SameDocument(quick, nlohmann::json::parse(text)));
    }
    // The two long integers lie one past the unsigned 64-bit maximum and one below the signed
    // minimum. 1e400 overflows a double and is left, while 1e-400 above merely underflows and is
    // accepted. The raw byte strings are not valid UTF-8, and the last text is one level too deep.
    const std::vector<std::string> leftToTheGeneralParser = {
        "", "[1,]", "{\"a\" 1}", "{\"a\": 1,}", "[1] x", "01", "1.", ".5", "+1", "-", "1e", "NaN", "[1e400]",
        "18446744073709551616", "-9223372036854775809", "tru", "\"open", "\"tab\there\"", "\"\\x\"", "\"\\ud83d\"",
        "\"\\ude00\"", "\"\\u12G4\"", "\"\xC0\x80\"", "\"\xED\xA0\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xE4\xB8\"",
        "\xEF\xBB\xBF{}", "[1] // note", std::string(n + 1, '[') + std::string(n + 1, ']'),
    };
    for (const std::string& text : leftToTheGeneralParser) {
        // Cut to 80 characters so the deeply nested texts do not flood a failure message.
        SCOPED_TRACE(text.substr(0, 80));
        nlohmann::json quick;
        EXPECT_FALSE(platform::JsonQuickParser::TryParse(text, quick, n));
    }
    // Every file the game ships.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(RAGTAP_SOURCE_DIR) + "/assets")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        // Binary mode hands the parsers the exact bytes, with no line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        nlohmann::json quick;
        ASSERT_TRUE(platform::JsonQuickParser::TryParse(text, quick, n));
        EXPECT_TRUE(SameDocument(quick, nlohmann::json::parse(text)));
        ++files;
    }
    // Without a minimum, a directory holding no .json files would let the loop pass having
    // compared nothing.
    EXPECT_GT(files, 100u);
}
