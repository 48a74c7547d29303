// The parser every game file goes through: where a fault is, and which numbers fit.
#include <cfloat>
#include <climits>

#include <gtest/gtest.h>

#include "platform/core/JsonParser.h"

using platform::JsonParser;

TEST(JsonParser, NestingUpToTheLimitParsesOneLevelMoreIsAFault) {
    nlohmann::json doc;
    JsonParser::Fault fault;
    const int n = JsonParser::kMaxDepth;
    EXPECT_TRUE(JsonParser::Parse(std::string(n, '[') + std::string(n, ']'), doc, fault));
    ASSERT_FALSE(JsonParser::Parse("{\"a\":\n " + std::string(n, '[') + std::string(n, ']') + "}", doc, fault));
    EXPECT_EQ(fault.line, 2u);
    EXPECT_EQ(fault.column, static_cast<size_t>(n) + 1);  // the first bracket past the limit
    EXPECT_EQ(fault.pointer.substr(0, 7), "/a/0/0/");
    EXPECT_NE(fault.what.find("nested deeper than"), std::string::npos);
}

TEST(JsonParser, NumbersAreTakenOnlyWhereTheirKindHoldsThem) {
    struct Case { const char* json; bool isInt; int i; bool isFloat; float f; };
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
        if (c.isInt) {
            EXPECT_EQ(i, c.i);
        }
        EXPECT_EQ(JsonParser::ToFloat(j, f), c.isFloat);
        if (c.isFloat) {
            EXPECT_EQ(f, c.f);
        }
    }
}
