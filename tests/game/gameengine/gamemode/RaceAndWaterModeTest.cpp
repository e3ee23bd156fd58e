#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameengine/GameRunFixture.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/ai/SpeedAIControl.h"
#include "tonvex/gameengine/gamemode/SpeedMode.h"
#include "tonvex/gameengine/gamemode/WaterMode.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/items/AbstractItem.h"

using gameruntest::codes;
using gameruntest::GameRun;
using namespace tonvex;

namespace {

class RaceAndWater : public GameRun {
protected:
    void play(const char* mode) {
        start(mode);
        buildBoard();
        runtime().advanceTime(11);
    }
    void decide() { runtime().advanceTime(20); }
};

}  // namespace

// Each mode's controller with its tuning and its fixed item list, whatever the world.
TEST_F(RaceAndWater, ControllersTuningAndItemLists) {
    struct Case {
        const char* mode;
        int winNum, flashFrom, answer;
        std::vector<std::string> items;
    };
    const auto thrice = [](std::vector<std::string> kinds) {
        std::vector<std::string> list;
        for (const auto& k : kinds) list.insert(list.end(), 3, k);
        return list;
    };
    const Case cases[] = {
        {"speed",
         13,
         10,
         5,
         {"FlamerProp", "FlamerProp", "FlamerProp", "LaserGunProp", "LaserGunProp", "LaserGunProp",
          "BowlingBallProp", "BowlingBallProp"}},
        {"water", 10, 8, 18,
         thrice({"FlamerProp", "LaserGunProp", "GrenadeProp", "LauncherProp", "BowlingBallProp",
                 "SpeedProp"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        start(c.mode);
        EXPECT_EQ(game->levelWinNum, c.winNum);
        EXPECT_EQ(game->textColNum, c.flashFrom);
        EXPECT_EQ(game->aiAnswerTime, c.answer);
        EXPECT_EQ(game->allAttactRobot, "AbstractRobot");
        EXPECT_EQ(*game->mapPropArr, c.items);
        mode().reInit();
        EXPECT_EQ(*game->mapPropArr, c.items);
        game->dispose();
        game.reset();
    }
    start("speed");
    EXPECT_TRUE(dynamic_cast<SpeedMode*>(game->gameModeController.get()));
    game->dispose();
    start("water");
    EXPECT_TRUE(dynamic_cast<WaterMode*>(game->gameModeController.get()));
}

// Race: 13 check points win for a human and lose for a computer; the score counts knock-outs
// at 100 and check points at 1000, won or lost, plus time and difficulty points on a win.
TEST_F(RaceAndWater, RaceWinsAtThirteenCheckPointsAndScoresBoth) {
    play("speed");
    auto human = game->personalPlayers[0];
    human->killNum(2);
    human->scoreData(9);
    EXPECT_TRUE(codes.empty());
    mode().lose();
    decide();
    ASSERT_EQ(codes, std::vector<int>{3});
    EXPECT_EQ(human->modePoint(), 2 * 100 + 9 * 1000);
    EXPECT_EQ(human->levelPoint(), 2 * 100 + 9 * 1000);
    game->dispose();

    codes.clear();
    play("speed");
    human = game->personalPlayers[0];
    human->killNum(2);
    human->scoreData(12);
    EXPECT_TRUE(codes.empty());
    game->pastTime = game->gameTime - 30;
    human->scoreData(13);  // the thirteenth check point decides
    decide();
    ASSERT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(human->levelPoint(), 2 * 100 + 13 * 1000 + 300 + 2000);
    game->dispose();

    codes.clear();
    play("speed");
    game->aiPlayers[0]->scoreData(13);
    decide();
    EXPECT_EQ(codes, std::vector<int>{3});
}

// At a race's time-up the knock-outs decide: a computer player ahead on check points but
// behind on knock-outs does not beat the human.
TEST_F(RaceAndWater, RaceTimeUpComparesKnockOuts) {
    play("speed");
    game->personalPlayers[0]->killNum(1);
    game->aiPlayers[0]->scoreData(12);
    mode().timeOut();
    decide();
    EXPECT_EQ(codes, std::vector<int>{1});
}

// A race robot knocked out is replaced by a new one at its start cell, with a new race brain;
// once the level is decided, none is made.
TEST_F(RaceAndWater, RaceReplacesKnockedOutRobotsUntilDecided) {
    play("speed");
    auto ai = game->aiPlayers[0];
    const auto old = ai->robot();
    game->deadRobotPlayer = ai;
    mode().end();
    ASSERT_TRUE(ai->robot());
    EXPECT_NE(ai->robot(), old);
    EXPECT_TRUE(std::dynamic_pointer_cast<SpeedAIControl>(ai->fsmAIController));
    const auto replaced = ai->robot();
    mode().lose();
    mode().end();
    EXPECT_EQ(ai->robot(), replaced);
}

// Water: a player's count follows its knock-outs; ten decide. A won level with 4 knock-outs
// on easy and no second left scores 400 mode points, no time points and 1000 difficulty ones.
TEST_F(RaceAndWater, WaterCountsKnockOuts) {
    GameModel::difficulty("easy");
    play("water");
    auto human = game->personalPlayers[0];
    human->killNum(4);
    EXPECT_EQ(human->scoreData(), 4);
    game->pastTime = game->gameTime;
    mode().win();
    decide();
    ASSERT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(human->levelPoint(), 400 + 0 + 1000);
    game->dispose();

    codes.clear();
    play("water");
    game->aiPlayers[1]->killNum(10);
    decide();
    EXPECT_EQ(codes, std::vector<int>{3});
}

// A race ride sets the ride art and the race velocity: on hard a computer robot's car runs at
// 2.332, a human robot's at 2.2; the frog and the car score like a pick-up, the others not.
TEST_F(RaceAndWater, RaceRidesSetTheirVelocity) {
    GameModel::difficulty("hard");
    play("speed");
    struct Case {
        const char* kind;
        const char* vehicle;
        double human, computer;
    };
    const Case cases[] = {{"CarInSpeedMode", "_Car", 2.2, 2.332},
                          {"HorseInSpeedMode", "_Frog", 1.4, 1.484},
                          {"MotoCycleInSpeedMode", "_Plane", 2.3, 2.438},
                          {"HooverCraftInSpeedMode", "_Hoovercraft", 1.6, 1.696}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto human = game->personalPlayers[0]->robot();
        auto computer = game->aiPlayers[0]->robot();
        human->baseCarProp(AbstractItem::create(c.kind, game, 5, 5));
        computer->baseCarProp(AbstractItem::create(c.kind, game, 6, 5));
        EXPECT_EQ(human->model->vehicle, c.vehicle);
        EXPECT_NEAR(human->model->velocity, c.human, 1e-9);
        EXPECT_NEAR(human->model->robotVelocity, c.human, 1e-9);
        EXPECT_NEAR(computer->model->velocity, c.computer, 1e-9);
    }
}
