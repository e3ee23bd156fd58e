/*
 * Pins down the number rules the runtime keeps: printing doubles, cutting and rounding them,
 * reading integers from text and drawing repeatable random numbers. Each conversion is checked
 * against a table of exact results, with edge cases such as negative halves, NaN and overflow. The
 * random test relies on one shared generator, which it seeds twice to compare two runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "runtime/utils/Numbers.h"
#include "runtime/utils/Random.h"

namespace {

// Plain digits are used up to below 1e21 and down to 0.000001; beyond either end the exponent form
// takes over. Negative zero loses its sign.
TEST(Numbers, ToStringFollowsTheShortestRoundTripRule) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {1.7 * 1.7, "2.8899999999999997"},
        {3, "3"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 15, "0.06666666666666667"},
        {-2.5, "-2.5"},
        {160.2 + 32 * 5, "320.2"},
        {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (auto c : cases) EXPECT_EQ(rt::numberToString(c.v), c.text) << c.text;
}

TEST(Numbers, CuttingAndRoundingRules) {
    struct Case {
        double v;
        int cut;
        double rounded;
    } cases[] = {{2.7, 2, 3},  {-2.7, -2, -3},         {-2.5, -2, -2},     {2.5, 2, 3},
                 {-0.5, 0, 0}, {15 - 7.0 / 2, 11, 12}, {-16.0 / 30, 0, -1}};
    for (auto c : cases) {
        EXPECT_EQ(rt::asInt(c.v), c.cut) << c.v;
        EXPECT_EQ(rt::roundHalfUp(c.v), c.rounded) << c.v;
    }
    EXPECT_EQ(rt::asInt(std::nan("")), 0);
    EXPECT_EQ(rt::asInt(4294967296.0 + 5), 5);  // wraps to 32 bits as int() did
    EXPECT_EQ(std::floor(-16.0 / 30), -1);      // cells use floor, unlike int()
}

// Leading space and a sign are accepted, and reading stops at the first character that does not
// fit, so "3.9" gives 3. Text without leading digits gives 0, and large values saturate, unlike
// asInt, which wraps.
TEST(Numbers, ParseIntReadsLeadingDigits) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42},
                 {"12px", 12},
                 {" 7", 7},
                 {"-3x", -3},
                 {"x1", 0},
                 {"", 0},
                 {"3.9", 3},
                 {"+5", 5},
                 {"99999999999999", 2147483647},
                 {"-99999999999999", -2147483647 - 1}};
    for (auto c : cases) EXPECT_EQ(rt::parseIntLeading(c.text), c.value) << c.text;
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
    rt::seedRandom(1234);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(rt::random());
    rt::seedRandom(1234);
    std::set<double> distinct;
    for (int i = 0; i < 1000; ++i) {
        double v = rt::random();
        // Compared exactly: the same seed must give the same doubles, not merely close ones.
        EXPECT_EQ(v, first[i]);
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
        distinct.insert(v);
    }
    // A few repeats among the 1000 draws are tolerated, but a generator stuck in a short cycle
    // fails.
    EXPECT_GT(distinct.size(), 990u);
}

}  // namespace
