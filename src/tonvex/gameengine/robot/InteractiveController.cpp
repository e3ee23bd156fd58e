/*
 * Keeps the held directions as a stack in the model and takes the move function from its top, so
 * the newest press wins and a release falls back to the press before it. Each change goes out
 * first as an event on the robot whose type is the direction itself, and then the robot's move
 * slot gets the matching function of its controller. The remembering rules work on the
 * controller's parked function instead of the stack. A subclass names the source and the listener
 * pairs through setSource, and until then the start and stop methods do nothing.
 */
#include "tonvex/gameengine/robot/InteractiveController.h"

#include <algorithm>
#include <utility>

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

InteractiveController::InteractiveController(const std::shared_ptr<AbstractRobot>& robot)
    : robot_(robot) {}

// The direction goes on the stack before the event, so a turn handler already sees it there. The
// local shared pointers keep the model and the controller alive while the handlers run.
void InteractiveController::push(AbstractRobot& robot, const std::string& direction) {
    auto model = robot.model;
    auto controller = robot.controller;
    if (!model || !controller) return;
    model->movArr.push_back(direction);
    robot.dispatchEvent(direction);
    // The turn handler may have released the robot (a hazard reacting to the facing).
    if (robot.controller) robot.moveFunc(robot.controller->moveFunction(direction));
}

void InteractiveController::moveLeft(AbstractRobot& robot) {
    push(robot, Direction::LEFT);
}
void InteractiveController::moveRight(AbstractRobot& robot) {
    push(robot, Direction::RIGHT);
}
void InteractiveController::moveUp(AbstractRobot& robot) {
    push(robot, Direction::UP);
}
void InteractiveController::moveDown(AbstractRobot& robot) {
    push(robot, Direction::DOWN);
}

// With LEFT and then UP held, releasing UP turns the robot back to LEFT, while releasing LEFT
// keeps UP on top and sends its event again. A direction that is not on the stack erases nothing,
// but the move function is still set from what remains.
void InteractiveController::moveStop(AbstractRobot& robot, const std::string& direction) {
    auto model = robot.model;
    if (!model || !robot.controller) return;
    auto& stack = model->movArr;
    auto it = std::find(stack.begin(), stack.end(), direction);
    if (it != stack.end()) stack.erase(it);
    if (stack.empty()) {
        robot.moveFunc(robot.controller->moveStopFunction());
        return;
    }
    // A copy, because a handler of the event may change the stack and leave a reference dangling.
    const std::string last = stack.back();
    robot.dispatchEvent(last);
    if (robot.controller) robot.moveFunc(robot.controller->moveFunction(last));
}

void InteractiveController::bomb_down(AbstractRobot& robot) {
    robot.dispatchEvent("_Bomb");
}
void InteractiveController::bomb_up(AbstractRobot& robot) {
    robot.dispatchEvent("_Bomb_UP");
}

void InteractiveController::rememberDown(const std::string& direction) {
    auto r = robot();
    if (!r || !r->controller) return;
    r->controller->funcDelay(r->controller->moveFunction(direction));
}

// Only the direction parked last can be cleared: after LEFT then UP, releasing LEFT leaves UP
// parked, while releasing UP parks standing even if LEFT is still down.
void InteractiveController::rememberUp(const std::string& direction) {
    auto r = robot();
    if (!r || !r->controller) return;
    auto& c = *r->controller;
    if (c.funcDelay() == c.moveFunction(direction)) c.funcDelay(c.moveStopFunction());
}

void InteractiveController::setSource(rt::EventDispatcher* source, std::string downType,
                                      std::string upType, ListenerPair move, ListenerPair fire,
                                      ListenerPair remember) {
    source_ = source;
    downType_ = std::move(downType);
    upType_ = std::move(upType);
    move_ = std::move(move);
    fire_ = std::move(fire);
    remember_ = std::move(remember);
}

// Removal must be given the same listeners that were added, which is why the pairs are stored and
// not built at each call.
void InteractiveController::listen(bool on, const ListenerPair& pair) {
    rt::EventDispatcher* source = source_.get();
    if (!source) return;
    if (on) {
        source->addEventListener(downType_, pair.down);
        source->addEventListener(upType_, pair.up);
    } else {
        source->removeEventListener(downType_, pair.down);
        source->removeEventListener(upType_, pair.up);
    }
}

void InteractiveController::start() {
    startMoveListener();
    startBombHandler();
}

void InteractiveController::stop() {
    stopMoveListener();
    stopBombHandler();
}

void InteractiveController::startMoveListener() {
    listen(true, move_);
}

void InteractiveController::stopMoveListener() {
    listen(false, move_);
}

void InteractiveController::startBombHandler() {
    listen(true, fire_);
}

void InteractiveController::stopBombHandler() {
    listen(false, fire_);
}

void InteractiveController::listenToRemember(bool on) {
    listen(on, remember_);
}

// Lets go of the robot only. The listeners stay on the source, so a subclass has to take them off
// itself.
void InteractiveController::dispose() {
    robot_.reset();
}

}  // namespace tonvex
