/*
 * Checks the lenient reading of JSON settings, where values may have the wrong type or be absent.
 * A text is parsed first, giving nothing and a log line on failure, and the helpers then take an
 * object and a key and turn what they find into a flag, an integer or text. A missing key gives
 * false, zero or an empty string, so callers need no check of their own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "runtime/system/Log.h"
#include "runtime/utils/Json.h"

using rt::Json;

namespace {
// Numbers held as strings, strings holding no number and values beyond the int range are mixed on
// purpose; the tests below read the same keys in several ways.
const char* kConfig = R"({
  "ads": {"isShow": true, "isTest": "true", "timeWait": "30s", "appID": 123,
          "ratio": 0.25, "whole": 2.0, "list": [1, "a", null, true], "nested": {"a": 1}},
  "iconConfig": {"iconCount": 5, "iconWidth": "abc", "startX": "-12", "huge": "99999999999",
                 "iconOffesetX": 40.7, "neg": -99999999999},
  "moreGames": []
})";
}  // namespace

TEST(JsonValues, FlagIsOnOnlyForTheStringTrue) {
    auto doc = Json::parse(kConfig, "config");
    ASSERT_TRUE(doc);
    const auto& ads = (*doc)["ads"];
    EXPECT_FALSE(Json::flag(ads, "isShow"));  // JSON true does not count
    EXPECT_TRUE(Json::flag(ads, "isTest"));
    EXPECT_FALSE(Json::flag(ads, "missing"));
    EXPECT_FALSE(Json::flag(*doc, "moreGames"));
    EXPECT_FALSE(Json::flag((*doc)["moreGames"], "isShow"));  // not an object
}

TEST(JsonValues, IntegersComeFromLeadingDigitsAndSaturate) {
    auto doc = Json::parse(kConfig, "config");
    ASSERT_TRUE(doc);
    const auto& icons = (*doc)["iconConfig"];
    struct Case {
        // Refers into the parsed document, which therefore has to outlive the table.
        const nlohmann::json& object;
        const char* key;
        int expected;
    };
    // Digits are read until the first other character, so "30s" gives 30, and a fraction is cut,
    // so 40.7 gives 40. Values too large for an int stop at its limits, and an object reads as 0.
    const Case cases[] = {
        {(*doc)["ads"], "timeWait", 30}, {icons, "iconCount", 5},  {icons, "iconWidth", 0},
        {icons, "startX", -12},          {icons, "huge", INT_MAX}, {icons, "neg", INT_MIN},
        {icons, "iconOffesetX", 40},     {icons, "missing", 0},    {*doc, "iconConfig", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::integer(c.object, c.key), c.expected) << c.key;
}

TEST(JsonValues, EveryValueReadsAsText) {
    auto doc = Json::parse(kConfig, "config");
    ASSERT_TRUE(doc);
    const auto& ads = (*doc)["ads"];
    EXPECT_EQ(Json::text(ads, "appID"), "123");
    EXPECT_EQ(Json::text(ads, "isShow"), "true");
    EXPECT_EQ(Json::text(ads, "ratio"), "0.25");
    // A whole number loses its fraction part in text, so 2.0 reads as 2.
    EXPECT_EQ(Json::text(ads, "whole"), "2");
    // The null element becomes empty text but keeps its place, which gives the two commas in a
    // row.
    EXPECT_EQ(Json::text(ads, "list"), "1,a,,true");
    EXPECT_EQ(Json::text(ads, "nested"), "[object Object]");
    EXPECT_EQ(Json::text(ads, "missing"), "");
    // The result points at the value inside the document, not at a copy, so it is valid only as
    // long as the document.
    EXPECT_EQ(Json::member(*doc, "iconConfig"), &(*doc)["iconConfig"]);
    EXPECT_EQ(Json::member(*doc, "featured"), nullptr);
}

TEST(JsonValues, InvalidTextGivesNothingAndOneLogLine) {
    const char* bad[] = {"", "{", "{\"a\":}", "<html>not found</html>", "{\"a\":1} trailing"};
    for (const char* text : bad) {
        std::vector<std::string> lines;
        auto prev = rt::Log::setSink([&](const std::string& l) { lines.push_back(l); });
        EXPECT_FALSE(Json::parse(text, "config")) << text;
        // Put back before the loop goes on, because the sink refers to the lines vector of this
        // round.
        rt::Log::setSink(prev);
        EXPECT_EQ(lines.size(), 1u) << text;
    }
}

// A downloaded document can nest arrays as deep as its sender likes; reading such a value as
// text must not recurse once per level (that overflows the stack). Levels past the first
// hundred add nothing.
TEST(JsonValues, DeeplyNestedArrayReadsAsTextWithoutOverflow) {
    const int depth = 200000;
    std::string text = "{\"list\":" + std::string(depth, '[') + "7" + std::string(depth, ']') + "}";
    auto doc = Json::parse(text, "config");
    ASSERT_TRUE(doc);
    // The 7 sits far below the hundredth level, so it is dropped and nothing remains to be joined.
    EXPECT_EQ(Json::text(*doc, "list"), "");
    auto shallow = Json::parse(R"({"list": [[1, [2, 3]], 4]})", "config");
    ASSERT_TRUE(shallow);
    // Inner lists are joined with the same comma as outer ones, so the nesting no longer shows in
    // the text.
    EXPECT_EQ(Json::text(*shallow, "list"), "1,2,3,4");
}
