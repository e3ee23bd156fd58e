#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameengine/robot/RobotBoard.h"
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
    EXPECT_EQ(robot->view->xPos(), 90);
    EXPECT_EQ(robot->view->yPos(), 150);
    EXPECT_TRUE(inPlay(robot));

    human->robotDead();
    EXPECT_EQ(robot->model->state, RobotState::DEAD);
    robot->view->xPos(200);
    human->robotRelive();
    EXPECT_EQ(robot->model->state, RobotState::NORMAL);
    EXPECT_EQ(robot->view->xPos(), 90);

    human->deleteRobot();
    EXPECT_EQ(human->robot(), nullptr);
    EXPECT_TRUE(robot->disposed());
    EXPECT_FALSE(inPlay(robot));
    human->deleteRobot();  // nothing left to delete
    human->robotDead();
    human->robotRelive();

    auto computer = std::make_shared<AIPlayer>(game, Game::aiItemClasses("hard"), "hard", 2);
    computer->addRobot(5, {15, 13}, 3);
    EXPECT_EQ(computer->paintColor(), 0x332D2Du);
    auto first = computer->robot();
    computer->deleteRobot();
    computer->reStartRobot();
    ASSERT_TRUE(computer->robot());
    EXPECT_NE(computer->robot(), first);
    EXPECT_EQ(computer->robot()->view->xGrid(), 15);
    computer->deleteRobot();
}
