/*
 * Drives human and computer players on a shared robot board and checks the robots they own. One
 * test follows a robot from creation through death, revival and deletion, then has a computer
 * player build a replacement. The other writes key codes into the global settings, has the game
 * bind them, and feeds key events through the runtime to see which robot reacts. Bindings depend
 * on the player count, so that is set before each binding call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/GameModel.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class PlayerRobots : public robottest::RobotBoard {
protected:
    // Compares pointers, so it finds this very robot object and not another one on the same cell.
    bool inPlay(const std::shared_ptr<AbstractRobot>& r) const {
        return std::find(game->robots.begin(), game->robots.end(), r) != game->robots.end();
    }
};

}  // namespace

// A player makes its kind of robot on its start cell, keeps its slot and paint colour, and
// takes it through a knock-out, a return and its deletion.
TEST_F(PlayerRobots, RobotLifeThroughItsPlayer) {
    auto human = std::make_shared<PersonPlayer>(game, std::vector<std::string>{}, "easy");
    human->addRobot(4, {3, 5}, 1);
    auto robot = human->robot();
    ASSERT_TRUE(robot);
    EXPECT_EQ(human->uiId(), 1);
    EXPECT_EQ(human->robotPos(), (CellPos{3, 5}));
    EXPECT_EQ(human->paintColor(), 0xA506F0u);
    EXPECT_EQ(robot->player(), human);
    EXPECT_EQ(robot->robotNum(), 4);
    // Cells are 30 pixels wide, so cell (3, 5) puts the view at 3 * 30 = 90 and 5 * 30 = 150.
    EXPECT_EQ(robot->view->xPos(), 90);
    EXPECT_EQ(robot->view->yPos(), 150);
    EXPECT_TRUE(inPlay(robot));

    human->robotDead();
    EXPECT_EQ(robot->model->state, RobotState::DEAD);
    // Moved off its start so that the 90 expected after the revival proves a return to column 3.
    robot->view->xPos(200);
    human->robotRelive();
    EXPECT_EQ(robot->model->state, RobotState::NORMAL);
    EXPECT_EQ(robot->view->xPos(), 90);

    human->deleteRobot();
    EXPECT_EQ(human->robot(), nullptr);
    // The local pointer keeps the robot alive after its player drops it, so its disposed flag can
    // still be read.
    EXPECT_TRUE(robot->disposed());
    EXPECT_FALSE(inPlay(robot));
    human->deleteRobot();  // nothing left to delete
    human->robotDead();
    human->robotRelive();

    auto computer = std::make_shared<AIPlayer>(game, Game::aiItemClasses("hard"), "hard", 2);
    computer->addRobot(5, {15, 13}, 3);
    EXPECT_EQ(computer->paintColor(), 0x332D2Du);
    // Holding the old robot keeps its address from being reused, which makes the inequality below
    // meaningful.
    auto first = computer->robot();
    computer->deleteRobot();
    computer->reStartRobot();
    ASSERT_TRUE(computer->robot());
    EXPECT_NE(computer->robot(), first);
    EXPECT_EQ(computer->robot()->view->xGrid(), 15);
    computer->deleteRobot();
}

// The human robots take their keys from the settings: one-player codes alone, player 1 and
// player 2 codes together; a player without a robot is passed over.
TEST_F(PlayerRobots, SetKeysFromTheSettings) {
    GameModel::onePOneLeftDate(65);
    GameModel::twoPOneLeftDate(81);
    GameModel::twoPTwoLeftDate(74);
    auto one = std::make_shared<PersonPlayer>(game, std::vector<std::string>{}, "easy");
    auto two = std::make_shared<PersonPlayer>(game, std::vector<std::string>{}, "easy");
    one->addRobot(0, {3, 3}, 0);
    two->addRobot(1, {9, 9}, 1);
    game->personalPlayers = {one, two};
    // Dereferences the robot, so it may only be called while the player has one.
    auto heldLeft = [](const PersonPlayer& p) {
        const auto& held = p.robot()->model->movArr;
        return std::find(held.begin(), held.end(), "_Left") != held.end();
    };

    game->playerCount = 1;
    game->setKeys();
    runtime().keyDown(65);
    EXPECT_TRUE(heldLeft(*one));
    runtime().keyUp(65);

    game->playerCount = 2;
    game->setKeys();
    runtime().keyDown(65);
    // Code 65 belongs to the one-player set, so after rebinding for two players pressing it must
    // not move player 1.
    EXPECT_FALSE(heldLeft(*one));
    runtime().keyDown(81);
    runtime().keyDown(74);
    EXPECT_TRUE(heldLeft(*one));
    EXPECT_TRUE(heldLeft(*two));
    runtime().keyUp(81);
    runtime().keyUp(74);
    runtime().keyUp(65);

    // The player stays in the game's list with a null robot, which the next binding call has to
    // tolerate.
    two->deleteRobot();
    EXPECT_NO_THROW(game->setKeys());
    one->deleteRobot();
    // The settings are static and outlive the fixture, so the codes are cleared for later tests.
    GameModel::onePOneLeftDate(0);
    GameModel::twoPOneLeftDate(0);
    GameModel::twoPTwoLeftDate(0);
}
