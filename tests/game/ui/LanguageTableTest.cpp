/*
 * Fills the static language table, selects an entry by position and checks the strings, numbers
 * and link it answers. Each case starts from a cleared table, since a fill adds to what is there
 * and the selection lasts until it is changed. The link also depends on the connection's domain,
 * which the tests set themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/net/LocalConnection.h"
#include "tonvex/ui/language.h"

namespace {

using tonvex::language;

// Table and domain are global state, so both are put back after each test.
class LanguageTable : public ::testing::Test {
protected:
    void SetUp() override { language::clear(); }
    void TearDown() override {
        language::clear();
        rt::LocalConnection::setDomain("");
    }
};

TEST_F(LanguageTable, EmptyOrOutsideTheTableAnswersEmptyValues) {
    EXPECT_EQ(language::url1(), "");
    EXPECT_EQ(language::language_nr(), 0);
    // The valid positions used in these tests run from 1 to 19, so 0 and 20 lie just outside.
    for (double position : {0.0, 20.0, -3.0}) {
        language::clear();
        language::Language(position);
        EXPECT_EQ(language::language_nr(), 0) << position;
        EXPECT_EQ(language::branding_nr(), 0) << position;
        EXPECT_EQ(language::spaceStr(), "") << position;
        EXPECT_EQ(language::enterNameStr(), "") << position;
        EXPECT_EQ(language::url1(), "") << position;
    }
}

// Position 17 answers language number 2 and position 19 answers 17, so the two must not be
// interchanged.
TEST_F(LanguageTable, PositionSelectsTheEntryNotTheLanguageNumber) {
    const struct {
        double position;
        int nr;
        int branding;
        std::string space;
        std::string hard;
    } cases[] = {{1, 1, 1, "Spacebar", "HARD"},
                 {5, 5, 6, "Leertaste", "SCHWER"},
                 {16, 16, 2, "空格", "困难"},
                 {17, 2, 12, "Spacebar", "HARD"},
                 {19, 17, 45, "スペースキー", "難しい"}};
    for (const auto& c : cases) {
        language::clear();
        language::Language(c.position);
        EXPECT_EQ(language::language_nr(), c.nr) << c.position;
        EXPECT_EQ(language::branding_nr(), c.branding) << c.position;
        EXPECT_EQ(language::spaceStr(), c.space) << c.position;
        EXPECT_EQ(language::hardStr(), c.hard) << c.position;
    }
    // Still reads position 19, the last case of the loop.
    EXPECT_EQ(language::enterStr(), "エンターキー");
    EXPECT_EQ(language::easyStr(), "簡単");
    EXPECT_EQ(language::normalStr(), "標準");
}

TEST_F(LanguageTable, InternalHostsTakeTheInternalLink) {
    rt::LocalConnection::setDomain("games.elsewhere.invalid");
    language::Language(3);
    EXPECT_EQ(language::url1(),
              "http://nl.branded.portal.invalid/moregames/?utm_source=brandedgames_external&"
              "utm_medium=tonvex_2&utm_campaign=games.elsewhere.invalid");
    rt::LocalConnection::setDomain("");  // this machine: "localhost"
    // No refill comes between the two checks, so the link is worked out from the domain at the
    // time of the call.
    EXPECT_EQ(language::url1(),
              "http://nl.branded.portal.invalid/moregames/"
              "?utm_source=brandedgames_internal&utm_medium=tonvex_2");
    language::clear();
    language::Language(16);
    EXPECT_EQ(language::url1(), "http://cn.branded.portal.invalid/moregames/");
    language::clear();
    language::Language(19);
    EXPECT_EQ(language::url1(),
              "http://jp.branded.portal.invalid/moregames/"
              "?utm_medium=brandedgames_internal&utm_campaign=tonvex_2");
}

TEST_F(LanguageTable, SecondFillAppendsAndANonNumberKeepsTheSelection) {
    language::Language(9);
    // Without clear(), the second fill doubles the list to 4 links, and entry 9 stays selected.
    language::Language();
    EXPECT_EQ(language::VeltoGroupUrl().size(), 4U);
    EXPECT_EQ(language::spaceStr(), "Spazio");
}

}  // namespace
