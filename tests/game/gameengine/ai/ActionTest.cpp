#include <gtest/gtest.h>

#include <memory>

#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/astar/SerchRoad.h"
#include "tonvex/gameengine/robot/AIRobot.h"

using namespace tonvex;

namespace {

struct Done : rt::Object {
    int calls = 0;
    void arrive() { ++calls; }
    rt::Delegate<> callback() { return rt::Delegate<>(this, &Done::arrive); }
};

class ActionTest : public robottest::RobotBoard {
protected:
    void SetUp() override {
        RobotBoard::SetUp();
        robot = computer({2, 7});
        action = std::make_shared<Action>(robot, std::make_shared<SerchRoad>(robot, nullptr));
    }
    void TearDown() override {
        action->dispose();
        RobotBoard::TearDown();
    }
    CellPos cell() const { return {robot->view->xGrid(), robot->view->yGrid()}; }
    // Frames until the callback ran (or the limit).
    int walkUntilDone(Done& done, int limit = 300) {
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (done.calls) return f;
        }
        return -1;
    }

    std::shared_ptr<AIRobot> robot;
    std::shared_ptr<Action> action;
    std::shared_ptr<Done> done = std::make_shared<Done>();
};

}  // namespace

// A walk around a corner reaches its goal, calls back once and leaves the robot standing with
// no key held and no step check left.
TEST_F(ActionTest, WalksToTheGoalAndCallsBackOnce) {
    ASSERT_TRUE(action->setAction(5, 9, done->callback()));
    EXPECT_EQ(action->stepArray().front(), (CellPos{2, 7}));
    EXPECT_EQ(action->stepArray().back(), (CellPos{5, 9}));
    EXPECT_GT(walkUntilDone(*done), 0);
    EXPECT_EQ(cell(), (CellPos{5, 9}));
    frames(30);
    EXPECT_EQ(done->calls, 1);
    EXPECT_TRUE(robot->model->movArr.empty());
    EXPECT_TRUE(robot->_aiFuncArr.empty());
    EXPECT_EQ(robot->moveFunc(), robot->controller->moveStopFunction());
}

// The own cell answers after 100 ms of real time and leaves a running walk alone.
TEST_F(ActionTest, OwnCellCallsBackAfter100ms) {
    auto walk = std::make_shared<Done>();
    ASSERT_TRUE(action->setAction(8, 7, walk->callback()));
    frames(2);
    ASSERT_TRUE(action->setAction(cell().x, cell().y, done->callback()));
    runtime().advanceTime(99);
    EXPECT_EQ(done->calls, 0);
    runtime().advanceTime(2);
    EXPECT_EQ(done->calls, 1);
    EXPECT_GT(walkUntilDone(*walk), 0);
    EXPECT_EQ(cell(), (CellPos{8, 7}));
}

// No path: false, the earlier walk ends with its key released and neither callback runs.
TEST_F(ActionTest, NoPathStopsTheRobot) {
    auto first = std::make_shared<Done>();
    ASSERT_TRUE(action->setAction(9, 7, first->callback()));
    frames(5);
    EXPECT_FALSE(robot->model->movArr.empty());
    wall(12, 3);
    EXPECT_FALSE(action->setAction(12, 3, done->callback()));
    EXPECT_TRUE(robot->model->movArr.empty());
    frames(60);
    EXPECT_EQ(first->calls + done->calls, 0);
}

// Held short of a cell that is not the last, the walk gives up after more than 10 frames and
// calls back as on arrival; short of the last cell it keeps pressing.
TEST_F(ActionTest, StalledWalkGivesUpUnlessOnTheLastCell) {
    ASSERT_TRUE(action->setAction(5, 7, done->callback()));
    wall(4, 7);
    EXPECT_GT(walkUntilDone(*done, 120), 0);
    EXPECT_EQ(cell(), (CellPos{3, 7}));
    EXPECT_TRUE(robot->model->movArr.empty());

    auto last = std::make_shared<Done>();
    ASSERT_TRUE(action->setAction(3, 9, last->callback()));
    wall(3, 9);
    frames(120);
    EXPECT_EQ(last->calls, 0);
    EXPECT_FALSE(robot->model->movArr.empty());
}

// Nothing calls back into a follower that was disposed, neither a step nor the own-cell delay.
TEST_F(ActionTest, DisposeCancelsEverything) {
    ASSERT_TRUE(action->setAction(cell().x, cell().y, done->callback()));
    auto walk = std::make_shared<Done>();
    ASSERT_TRUE(action->setAction(6, 7, walk->callback()));
    action->dispose();
    EXPECT_TRUE(robot->_aiFuncArr.empty());
    runtime().advanceTime(500);
    frames(60);
    EXPECT_EQ(done->calls + walk->calls, 0);
}

// A held key for a distance: released and called back once the robot has travelled it.
TEST_F(ActionTest, ConfectActionHoldsAKeyForADistance) {
    const double x0 = robot->view->xPos();
    action->setConfectAction(AIEvent::RIGHT, 40, done->callback());
    EXPECT_EQ(robot->model->movArr, (std::vector<std::string>{"_Right"}));
    EXPECT_GT(walkUntilDone(*done, 120), 0);
    EXPECT_GE(robot->view->xPos() - x0, 39);
    EXPECT_TRUE(robot->model->movArr.empty());
    frames(10);
    EXPECT_EQ(done->calls, 1);
}
