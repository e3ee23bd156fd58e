/*
 * Checks the game's global settings and its table of constants. GameModel keeps its values in
 * static accessors, where a call with an argument writes and a call without one reads, so values
 * carry over from one test to the next. The first test therefore sets what it needs, resets with
 * init() and compares both groups of values.
 */
#include <gtest/gtest.h>

#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"

using namespace tonvex;

// init() restores the settings screen's choices and keeps robots, clothes, keys, quality and the
// stage bag.
TEST(GameModel, InitResetsOnlyTheSettingsScreenChoices) {
    // Each value set here differs from the default expected after init(), so a setting that init()
    // skipped would show.
    GameModel::playerCount(2);
    GameModel::gameMode("kill");
    GameModel::difficulty("hard");
    GameModel::levels(20);
    GameModel::enemiesNum(1);
    GameModel::stages("Cavern");
    GameModel::currentLevel(7);
    GameModel::onePRobot(3);
    GameModel::towPRobot(4);
    GameModel::onePClothId(2);
    GameModel::twoPTwoBombDate(13);
    GameModel::quality("low");
    GameModel::stageArr(std::vector<std::string>{"Egypt"});
    // Human players and enemies are added: 2 + 1 = 3 here, and 2 + 0 = 2 further down.
    EXPECT_EQ(GameModel::totalRobotsCount(), 3);

    GameModel::init();

    EXPECT_EQ(GameModel::playerCount(), 1);
    EXPECT_EQ(GameModel::gameMode(), "arcade");
    EXPECT_EQ(GameModel::enemiesNum(), 3);
    EXPECT_EQ(GameModel::levels(), 5);
    EXPECT_EQ(GameModel::currentLevel(), 1);
    EXPECT_EQ(GameModel::stages(), "random");
    EXPECT_EQ(GameModel::difficulty(), "easy");
    EXPECT_EQ(GameModel::playerChosStage(), "");
    EXPECT_EQ(GameModel::onePRobot(), 3);
    // Reads back the 4 that was written through towPRobot; setter and getter are spelled
    // differently but share the value.
    EXPECT_EQ(GameModel::twoPRobot(), 4);
    EXPECT_EQ(GameModel::onePClothId(), 2);
    EXPECT_EQ(GameModel::twoPTwoBombDate(), 13);
    EXPECT_EQ(GameModel::quality(), "low");
    ASSERT_TRUE(GameModel::stageArr().has_value());
    EXPECT_EQ(GameModel::stageArr()->size(), 1u);

    GameModel::playerCount(2);
    GameModel::enemiesNum(0);
    EXPECT_EQ(GameModel::totalRobotsCount(), 2);
    GameModel::init();
}

TEST(TonvexConst, TablesAndFamiliesByNumber) {
    EXPECT_EQ(TonvexConst::DIFF_POINT.at("easy"), 1000);
    EXPECT_EQ(TonvexConst::DIFF_POINT.at("normal"), 2000);
    EXPECT_EQ(TonvexConst::DIFF_POINT.at("hard"), 3000);

    // The start cells come in pairs: entries 0 and 1 share one cell, entries 2 and 3 the next.
    const auto& race = TonvexConst::ROBOT_SPEED_POSITION;
    EXPECT_EQ(race[0], race[1]);
    EXPECT_EQ(race[0], (CellPos{1, 1}));
    EXPECT_EQ(race[2], race[3]);
    EXPECT_EQ(race[2], (CellPos{2, 1}));

    EXPECT_EQ(TonvexConst::byName("INTERFACE_Y_", 2), TonvexConst::INTERFACE_Y_2);
    EXPECT_EQ(TonvexConst::byName("ROBOT_UI_Y_", 3), 306);
    EXPECT_EQ(TonvexConst::byName("UNLOCK_SCORE_", 1), 2500);
    EXPECT_EQ(TonvexConst::byName("UNLOCK_SCORE_", 6), TonvexConst::UNLOCK_SCORE_6);
    // Number 0, a number past the end of a family and an unknown prefix all throw instead of
    // returning a default.
    EXPECT_THROW(TonvexConst::byName("UNLOCK_SCORE_", 0), std::out_of_range);
    EXPECT_THROW(TonvexConst::byName("INTERFACE_X_", 4), std::out_of_range);
    EXPECT_THROW(TonvexConst::byName("NOPE_", 1), std::out_of_range);
}
