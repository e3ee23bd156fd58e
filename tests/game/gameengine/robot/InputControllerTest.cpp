#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"

namespace {

using tonvex::AIEvent;
using Strings = std::vector<std::string>;

class InputControllerTest : public robottest::RobotBoard {
protected:
    // Counts fire presses in place of bomb placing.
    struct Trigger : rt::Object {
        int downs = 0, ups = 0;
        void down() { ++downs; }
        void up() { ++ups; }
    };

    void SetUp() override {
        RobotBoard::SetUp();
        robot = person({5, 5});
        trigger = std::make_shared<Trigger>();
        robot->controller->bombHandler(rt::Delegate<>(trigger.get(), &Trigger::down));
        robot->controller->bombHandler_up(rt::Delegate<>(trigger.get(), &Trigger::up));
    }

    bool moving(const char* direction) const {
        return robot->moveFunc() == robot->controller->moveFunction(direction);
    }
    bool standing() const { return robot->moveFunc() == robot->controller->moveStopFunction(); }

    std::shared_ptr<tonvex::PersonRobot> robot;
    std::shared_ptr<Trigger> trigger;
};

// The newest held direction wins; releasing it goes back to the one still held, with a turn.
TEST_F(InputControllerTest, HeldDirectionStack) {
    runtime().keyDown(RIGHT);
    EXPECT_EQ(robot->model->movArr, (Strings{"_Right"}));
    EXPECT_TRUE(moving("_Right"));
    EXPECT_EQ(robot->model->robotDirect, "_Right");

    runtime().keyDown(UP);
    EXPECT_EQ(robot->model->movArr, (Strings{"_Right", "_Up"}));
    EXPECT_TRUE(moving("_Up"));
    EXPECT_EQ(robot->model->robotDirect, "_Up");

    runtime().keyUp(UP);
    EXPECT_EQ(robot->model->movArr, (Strings{"_Right"}));
    EXPECT_TRUE(moving("_Right"));
    EXPECT_EQ(robot->model->robotDirect, "_Right");

    // releasing a key that is not the newest keeps the way the robot is going
    runtime().keyDown(DOWN);
    runtime().keyUp(RIGHT);
    EXPECT_EQ(robot->model->movArr, (Strings{"_Down"}));
    EXPECT_TRUE(moving("_Down"));

    runtime().keyUp(DOWN);
    EXPECT_TRUE(robot->model->movArr.empty());
    EXPECT_TRUE(standing());
}

// Key repeat: a held direction is pushed once, the fire key fires on every key-down.
TEST_F(InputControllerTest, RepeatPushesADirectionOnceAndFiresEveryTime) {
    runtime().keyRepeat(LEFT, 5, 0, false);
    EXPECT_EQ(robot->model->movArr, (Strings{"_Left"}));
    runtime().keyRepeat(FIRE, 3);
    EXPECT_EQ(trigger->downs, 4);
    EXPECT_EQ(trigger->ups, 1);
    runtime().keyDown(90);  // unbound
    EXPECT_EQ(robot->model->movArr, (Strings{"_Left"}));
}

// A key held across a pause acts again only at its next key-down (the runtime's repeat).
TEST_F(InputControllerTest, PauseAndResumeWaitForTheNextRepeat) {
    runtime().keyDown(RIGHT);
    frames(3);
    robot->controller->robotPause();
    EXPECT_EQ(robot->moveFunc(), robot->controller->nullFunction());
    EXPECT_EQ(trigger->ups, 1) << "a held fire key counts as released at a pause";
    const double x = robot->view->xPos();
    robot->controller->robotResume();
    frames(3);
    EXPECT_DOUBLE_EQ(robot->view->xPos(), x) << "a walking robot stands after a resume";
    runtime().keyDown(RIGHT);  // the repeat of the key still held
    EXPECT_TRUE(moving("_Right"));
    frames(1);
    EXPECT_GT(robot->view->xPos(), x);
}

// During a stop the keys only keep the parked move: a direction held through the stop walks
// when it ends; one pressed and released meanwhile leaves the robot standing.
TEST_F(InputControllerTest, StopRemembersTheDirectionStillHeld) {
    robot->controller->robotMoveStop();
    runtime().keyDown(UP);
    EXPECT_TRUE(robot->model->movArr.empty());
    robot->controller->robotMoveStart();
    EXPECT_TRUE(moving("_Up"));
    EXPECT_EQ(robot->model->robotDirect, "_Up");
    runtime().keyUp(UP);

    robot->controller->robotMoveStop();
    runtime().keyDown(LEFT);
    runtime().keyUp(LEFT);
    robot->controller->robotMoveStart();
    EXPECT_TRUE(standing());
}

// Two players on one keyboard: each controller answers its own codes, and a shared code both.
TEST_F(InputControllerTest, TwoPlayersShareOneKeyboard) {
    auto second = person({9, 9}, 1);
    auto k = second->keyboard();
    k->leftKey(65);
    k->upKey(87);
    k->rightKey(68);
    k->downKey(RIGHT);  // shared with the first player's right
    k->bombKey(70);
    runtime().keyDown(68);
    EXPECT_TRUE(robot->model->movArr.empty());
    EXPECT_EQ(second->model->movArr, (Strings{"_Right"}));
    runtime().keyDown(RIGHT);
    EXPECT_EQ(robot->model->movArr, (Strings{"_Right"}));
    EXPECT_EQ(second->model->movArr, (Strings{"_Right", "_Down"}));
}

TEST_F(InputControllerTest, SyntheticKeysShareTheRules) {
    auto ai = computer({9, 9});
    auto input = ai->synthetic();
    auto press = [&](const char* type, int code) {
        input->dispatchEvent(std::make_shared<AIEvent>(type, code));
    };
    for (int code : {0, 6}) press(AIEvent::key_Down, code);
    EXPECT_TRUE(ai->model->movArr.empty());
    EXPECT_TRUE(ai->moveFunc() == ai->controller->moveStopFunction());

    press(AIEvent::key_Down, AIEvent::LEFT);
    press(AIEvent::key_Down, AIEvent::LEFT);  // no held flags: a second press pushes again
    EXPECT_EQ(ai->model->movArr, (Strings{"_Left", "_Left"}));
    press(AIEvent::key_Up, AIEvent::LEFT);
    press(AIEvent::key_Up, AIEvent::LEFT);
    EXPECT_TRUE(ai->moveFunc() == ai->controller->moveStopFunction());

    input->turnHandle("_Up");
    EXPECT_EQ(ai->model->robotDirect, "_Up");
    EXPECT_TRUE(ai->model->movArr.empty()) << "a turn does not move";
    ai->kill();
    input->turnHandle("_Left");
    EXPECT_EQ(ai->model->robotDirect, "_Dead");
}

}  // namespace
