#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/gameengine/robot/RobotBoard.h"
#include "runtime/events/KeyboardEvent.h"
#include "tonvex/GameModel.h"
#include "tonvex/commands/AbstractCommand.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"

namespace {

class RobotLifeTest : public robottest::RobotBoard {
protected:
    bool listedOn(const std::shared_ptr<tonvex::AbstractRobot>& r, int x, int y) const {
        const auto& list = game->map->getRobot(x, y);
        return std::find(list.begin(), list.end(), r) != list.end();
    }
    bool inPlay(const std::shared_ptr<tonvex::AbstractRobot>& r) const {
        return std::find(game->robots.begin(), game->robots.end(), r) != game->robots.end();
    }
    bool ticking(tonvex::AbstractRobot& r) const {
        return game->gameEngine->hasEngine(rt::Delegate<>(&r, &tonvex::AbstractRobot::robotEngine));
    }
};

// A new robot stands on its start cell, listed there before its first frame, and ticks.
TEST_F(RobotLifeTest, NewRobotIsListedOnItsStartCellAndRegistered) {
    auto r = person({1, 1});
    EXPECT_DOUBLE_EQ(r->view->xPos(), 30);
    EXPECT_DOUBLE_EQ(r->view->yPos(), 30);
    EXPECT_TRUE(listedOn(r, 1, 1));
    EXPECT_TRUE(inPlay(r));
    EXPECT_TRUE(ticking(*r));
    EXPECT_FALSE(r->isExist) << "protected at the start";
    EXPECT_EQ(r->view->container()->parent(), game->getDisArr(1)->getChildAt(4).get())
        << "a human robot is drawn in layer 4 of its row";
    auto ai = computer({15, 13});
    EXPECT_EQ(ai->view->container()->parent(), game->getDisArr(13)->getChildAt(3).get());
}

// Walking right from rest moves the robot by the motion series, and it re-registers on the cell
// its centre enters.
TEST_F(RobotLifeTest, WalkingFollowsTheMotionSeriesAndReRegisters) {
    auto r = person({1, 1});
    runtime().keyDown(RIGHT);
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        xs.push_back(r->view->xPos());
    }
    EXPECT_NEAR(xs[0], 31.7, 1e-9);
    EXPECT_NEAR(xs[1], 34.42, 1e-9);
    EXPECT_NEAR(xs[2], 37.752, 1e-9);
    EXPECT_NEAR(xs[3], 41.4512, 1e-9);
    frames(2);  // centre past x = 45: column 2 by the next tick
    frames(1);
    EXPECT_TRUE(listedOn(r, 2, 1));
    EXPECT_FALSE(listedOn(r, 1, 1));
    // a robot at the board's last column does not move or gain speed
    r->view->xPos(16 * 30);
    r->model->speed = {};
    r->controller->moveRight();
    EXPECT_DOUBLE_EQ(r->view->xPos(), 480);
    EXPECT_DOUBLE_EQ(r->model->speed.x, 0);
}

// A controller still held elsewhere after its robot was let go without dispose(): its calls
// find no robot and do nothing, instead of reaching into freed memory.
TEST_F(RobotLifeTest, ControllerOutlivingItsRobotFindsItGone) {
    auto r = person({1, 1});
    auto controller = r->controller;
    std::weak_ptr<tonvex::AbstractRobot> watch = r;
    std::erase(game->robots, r);
    game->map->deleRobot(1, 1, r);
    madeRobots.clear();
    r.reset();
    ASSERT_TRUE(watch.expired());

    controller->robotMoveStop();
    EXPECT_FALSE(controller->stopped());
    controller->robotMoveStart();
    controller->robotPause();
    controller->robotResume();
    controller->robotFrozen();
    controller->robotBombStop();
    controller->robotBombStart();
    controller->initStage();
    controller->initWeapon();
    frames(3);
}

// Knock-out and comeback: out of the board, the scheduler and the key handling while dead;
// back on the start cell with fresh stats when brought back.
TEST_F(RobotLifeTest, KnockOutAndComeback) {
    auto r = person({1, 1});
    r->allowBomb(2);
    r->bombPow(3);
    r->speed(0.3);
    runtime().keyDown(RIGHT);
    frames(10);
    runtime().keyUp(RIGHT);
    const int x = r->model->currentX;

    r->kill();
    EXPECT_EQ(r->model->state, "dead");
    EXPECT_EQ(r->model->robotDirect, "_Dead");
    EXPECT_FALSE(listedOn(r, x, 1));
    EXPECT_FALSE(inPlay(r));
    EXPECT_FALSE(ticking(*r));
    const double deadX = r->view->xPos();
    runtime().keyDown(LEFT);
    frames(5);
    runtime().keyUp(LEFT);
    EXPECT_DOUBLE_EQ(r->view->xPos(), deadX);
    EXPECT_TRUE(r->model->movArr.empty());
    r->view->robotTurn("_Up");
    EXPECT_EQ(r->model->robotDirect, "_Dead") << "a dead robot only shows the knock-out";

    r->view->xPos(30);
    r->view->yPos(30);
    r->relive();
    EXPECT_EQ(r->model->state, "normal");
    EXPECT_EQ(r->model->robotDirect, "_Down");
    EXPECT_EQ(r->allowBomb(), 1);
    EXPECT_EQ(r->bombPow(), 1);
    EXPECT_DOUBLE_EQ(r->model->velocity, 1.7);
    EXPECT_TRUE(listedOn(r, 1, 1));
    EXPECT_TRUE(inPlay(r));
    EXPECT_TRUE(ticking(*r));
    EXPECT_FALSE(r->isExist);
    runtime().keyDown(DOWN);
    frames(2);
    EXPECT_GT(r->view->yPos(), 30);
}

// Dispose leaves nothing behind: no stage listener, no scheduler entry, no cycle keeping the
// robot alive once its player lets go.
TEST_F(RobotLifeTest, DisposeLeavesNoListenerOrSchedulerEntry) {
    std::weak_ptr<tonvex::PersonRobot> watch;
    {
        auto r = person({1, 1});
        watch = r;
        EXPECT_TRUE(stage().hasEventListener(rt::KeyboardEvent::KEY_DOWN));
        auto slot = r->moveSlot();
        r->kill();  // off its cell first, as every death does
        r->dispose();
        EXPECT_FALSE(stage().hasEventListener(rt::KeyboardEvent::KEY_DOWN));
        EXPECT_FALSE(stage().hasEventListener(rt::KeyboardEvent::KEY_UP));
        EXPECT_FALSE(ticking(*r));
        EXPECT_EQ(slot.use_count(), 2) << "only the robot and this test hold the move slot";
        EXPECT_FALSE(r->view);
        EXPECT_FALSE(r->controller);
        EXPECT_FALSE(r->model);
        r->dispose();  // a second release does nothing
        runtime().keyDown(RIGHT);
        frames(2);
    }
    madeRobots.clear();
    players.clear();
    EXPECT_TRUE(watch.expired());
}

// Painting: every robot paints its start cell when made, then each cell its centre enters; a
// cell already in its colour is not counted twice, and the count is the player's score.
TEST_F(RobotLifeTest, PaintingModePaintsTheCellsEntered) {
    tonvex::GameModel::gameMode(tonvex::GameModeConst::PAINTING_MODE);
    auto r = person({1, 1});
    auto ai = computer({5, 1}, 2);
    EXPECT_EQ(r->model->paintedNum, 1);
    EXPECT_EQ(ai->model->paintedNum, 1);
    EXPECT_EQ(players[0]->scoreData(), 1);
    runtime().keyDown(RIGHT);
    frames(12);
    runtime().keyUp(RIGHT);
    runtime().keyDown(LEFT);
    frames(12);
    runtime().keyUp(LEFT);
    EXPECT_EQ(r->model->currentX, 1);
    EXPECT_EQ(r->model->paintedNum, 3) << "columns 1 to 3, each once";
    EXPECT_EQ(players[0]->scoreData(), 3);
    EXPECT_EQ(game->map->getGrid(2, 1)->curPaintedPlayer(), players[0]);
    tonvex::GameModel::gameMode(tonvex::GameModeConst::ARCADE_MODE);
}

// A command of the position-change chain may release the robot, which drops that very chain
// while it runs: chain and robot must outlive the pass (the sanitizer run catches a use after
// free here), and the update stops there.
TEST_F(RobotLifeTest, ReleasedDuringItsPositionUpdate) {
    struct Release : tonvex::AbstractCommand {
        tonvex::AbstractRobot* robot = nullptr;
        std::string name() const override { return "Release"; }
        void execute() override { robot->dispose(); }
    };
    tonvex::GameModel::gameMode(tonvex::GameModeConst::PAINTING_MODE);
    auto r = person({1, 1});
    auto release = std::make_shared<Release>();
    release->robot = r.get();
    r->positionChangeEngine()->addCommand(release);
    r->view->xPos(60);
    r->updateRobotPosition();
    EXPECT_TRUE(r->disposed());
    EXPECT_FALSE(r->model);
    frames(2);
    tonvex::GameModel::gameMode(tonvex::GameModeConst::ARCADE_MODE);
}

// Bomb placing: one bomb per cell and no more than the capacity; a held fire key repeats, and
// only the taken cell refuses the second bomb.
TEST_F(RobotLifeTest, FireKeyPlacesBombsWithinCapacityAndOnFreeCells) {
    auto r = person({1, 1});
    runtime().keyRepeat(FIRE, 3);
    EXPECT_TRUE(game->map->getBomb(1, 1));
    EXPECT_EQ(r->model->bombNum, 1);
    EXPECT_EQ(r->model->bombArr.size(), 1u);
    r->allowBomb(1);
    runtime().keyDown(FIRE);
    EXPECT_EQ(r->model->bombNum, 1) << "the cell holds a bomb";
    r->view->xPos(90);
    frames(1);
    runtime().keyDown(FIRE);
    EXPECT_TRUE(game->map->getBomb(3, 1));
    EXPECT_EQ(r->model->bombNum, 2);
    r->view->xPos(150);
    frames(1);
    runtime().keyDown(FIRE);
    EXPECT_FALSE(game->map->getBomb(5, 1)) << "capacity 2 is used up";
    r->controller->deleteBomb(r->model->bombArr.front());
    EXPECT_EQ(r->model->bombArr.size(), 1u);
}

// Mounting or losing a ride resets the stage: the robot stands until the next direction key
// event, even with the key still held.
TEST_F(RobotLifeTest, RideResetStandsUntilTheNextKeyEvent) {
    auto r = person({1, 1});
    runtime().keyDown(RIGHT);
    frames(3);
    r->model->vehicle = "_Car";
    r->model->velocity = 2.55;
    r->controller->resetStage();
    EXPECT_EQ(r->model->vehicle, "");
    EXPECT_DOUBLE_EQ(r->model->velocity, 1.7);
    const double x = r->view->xPos();
    frames(3);
    EXPECT_DOUBLE_EQ(r->view->xPos(), x);
    runtime().keyUp(RIGHT);
    runtime().keyDown(RIGHT);
    frames(1);
    EXPECT_GT(r->view->xPos(), x);
}

TEST_F(RobotLifeTest, StatSettersAddAndHalfTheCoinsGo) {
    auto r = person({1, 1});
    r->allowBomb(0);
    r->bombPow(1);
    EXPECT_EQ(r->allowBomb(), 1);
    EXPECT_EQ(r->bombPow(), 2);
    EXPECT_DOUBLE_EQ(r->speed(), 4.25);
    // riding: the own velocity rises, the ride's stays in use until the ride ends
    r->model->vehicle = "_Car";
    r->model->velocity = 2.55;
    r->speed(0.3);
    EXPECT_DOUBLE_EQ(r->model->velocity, 2.55);
    EXPECT_DOUBLE_EQ(r->model->robotVelocity, 2.0);
    r->controller->resetStage();
    EXPECT_DOUBLE_EQ(r->model->velocity, 2.0);
    struct Case {
        int coins, lost, left;
    };
    for (Case c : {Case{0, 0, 0}, Case{3, 2, 1}, Case{4, 2, 2}}) {
        r->model->coinsNum = c.coins;
        EXPECT_EQ(r->loseHalfCoins(), c.lost);
        EXPECT_EQ(r->model->coinsNum, c.left);
    }
}

// A computer robot's probe cell: moving left from x = 60 it arrives in column 1 below x = 35;
// moving right from x = 30 it reaches column 2 at x = 55.
TEST_F(RobotLifeTest, ComputerProbeCellLeadsByFivePixels) {
    auto ai = computer({2, 2});
    struct Case {
        double x;
        int code, column;
    };
    for (Case c : {Case{35, 1, 2}, Case{34.9, 1, 1}, Case{54.9, 3, 1}, Case{55, 3, 2},
                   Case{44.9, 0, 1}, Case{45, 0, 2}}) {
        ai->view->xPos(c.x);
        EXPECT_EQ(ai->getXGrid(c.code), c.column) << "x " << c.x << " code " << c.code;
    }
}

// The brain's functions run before the tick, walked live: one added during the walk runs in it,
// the one behind a function that removed itself waits for the next frame.
TEST_F(RobotLifeTest, ComputerFunctionListIsWalkedLive) {
    auto ai = computer({2, 2});
    struct Brain : rt::Object {
        std::vector<char> calls;
        tonvex::AIRobot* robot = nullptr;
        void a() {
            calls.push_back('a');
            robot->deleAiFunc(rt::Delegate<>(this, &Brain::a));
        }
        void b() {
            calls.push_back('b');
            robot->addAiFunc(rt::Delegate<>(this, &Brain::c));
        }
        void c() { calls.push_back('c'); }
    };
    auto brain = std::make_shared<Brain>();
    brain->robot = ai.get();
    ai->addAiFunc(rt::Delegate<>(brain.get(), &Brain::a));
    ai->addAiFunc(rt::Delegate<>(brain.get(), &Brain::b));
    ai->addAiFunc(rt::Delegate<>(brain.get(), &Brain::a));  // already there: refused
    frames(1);
    EXPECT_EQ(brain->calls, (std::vector<char>{'a'}));
    frames(1);
    EXPECT_EQ(brain->calls, (std::vector<char>{'a', 'b', 'c'}));
}

}  // namespace
