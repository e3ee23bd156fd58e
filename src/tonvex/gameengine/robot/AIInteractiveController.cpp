/*
 * Turns the brain's synthetic key events into robot actions. The controller is its own event
 * source: a key-down moves the robot or presses its bomb key, a key-up ends that, and a second
 * pair of listeners remembers which directions are down. Handlers look the robot up afresh and do
 * nothing once it is gone.
 */
#include "tonvex/gameengine/robot/AIInteractiveController.h"

#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {
// An event of another type reads as 0, which names no direction.
int codeOf(rt::Event& e) {
    auto* a = dynamic_cast<AIEvent*>(&e);
    return a ? a->code : 0;
}
// Synthetic codes 1 to 4 name the directions; anything else names none.
const char* directionOf(int code) {
    switch (code) {
        case AIEvent::LEFT:
            return Direction::LEFT;
        case AIEvent::UP:
            return Direction::UP;
        case AIEvent::RIGHT:
            return Direction::RIGHT;
        case AIEvent::DOWN:
            return Direction::DOWN;
        default:
            return nullptr;
    }
}
}  // namespace

AIInteractiveController::AIInteractiveController(const std::shared_ptr<AbstractRobot>& robot)
    : InteractiveController(robot) {
    using Self = AIInteractiveController;
    // The brain dispatches its synthetic keys on this controller itself.
    setSource(
        this, AIEvent::key_Down, AIEvent::key_Up,
        {rt::Listener(this, &Self::actionHandle), rt::Listener(this, &Self::stopHandle)},
        {rt::Listener(this, &Self::bomb_downHandler), rt::Listener(this, &Self::bomb_upHandler)},
        {rt::Listener(this, &Self::pauseDownHandle), rt::Listener(this, &Self::pauseUpHandle)});
    // The source has to be set first, since start() works with it. Called from a constructor, this
    // runs this class's start(), not a further override.
    start();
}

void AIInteractiveController::start() {
    InteractiveController::start();
    listenToRemember(true);
}

void AIInteractiveController::turnHandle(const std::string& direction) {
    auto r = robot();
    if (!r || !r->model || r->model->state == RobotState::DEAD) return;
    // The robot's own direction event reaches RobotController::robot_turnHandler, hooked up in
    // AbstractRobot::initEvent, so no move is started.
    r->dispatchEvent(direction);
}

void AIInteractiveController::actionHandle(rt::Event& e) {
    auto r = robot();
    if (!r) return;
    switch (codeOf(e)) {
        case AIEvent::LEFT:
            moveLeft(*r);
            break;
        case AIEvent::UP:
            moveUp(*r);
            break;
        case AIEvent::RIGHT:
            moveRight(*r);
            break;
        case AIEvent::DOWN:
            moveDown(*r);
            break;
        default:
            break;
    }
}

void AIInteractiveController::stopHandle(rt::Event& e) {
    auto r = robot();
    const char* d = directionOf(codeOf(e));
    // The direction is passed on so that the stop concerns that key alone.
    if (r && d) moveStop(*r, d);
}

void AIInteractiveController::bomb_downHandler(rt::Event& e) {
    auto r = robot();
    // Direction keys arrive here too, so the code is tested for FIRE.
    if (r && codeOf(e) == AIEvent::FIRE) bomb_down(*r);
}

void AIInteractiveController::bomb_upHandler(rt::Event& e) {
    auto r = robot();
    if (r && codeOf(e) == AIEvent::FIRE) bomb_up(*r);
}

void AIInteractiveController::pauseDownHandle(rt::Event& e) {
    if (const char* d = directionOf(codeOf(e))) rememberDown(d);
}

void AIInteractiveController::pauseUpHandle(rt::Event& e) {
    if (const char* d = directionOf(codeOf(e))) rememberUp(d);
}

}  // namespace tonvex
