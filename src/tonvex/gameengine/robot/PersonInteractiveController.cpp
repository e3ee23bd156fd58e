#include "tonvex/gameengine/robot/PersonInteractiveController.h"

#include "runtime/events/KeyboardEvent.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {
int keyCodeOf(rt::Event& e) {
    auto* k = dynamic_cast<rt::KeyboardEvent*>(&e);
    return k ? k->keyCode() : 0;
}
}  // namespace

PersonInteractiveController::PersonInteractiveController(
    const std::shared_ptr<rt::EventDispatcher>& stage, const std::shared_ptr<AbstractRobot>& robot)
    : InteractiveController(robot), stage_(stage) {
    listen(true, &PersonInteractiveController::pauseDownHandle,
           &PersonInteractiveController::pauseUpHandle);
    start();
}

PersonInteractiveController::~PersonInteractiveController() {
    dispose();
}

void PersonInteractiveController::listen(bool on,
                                         void (PersonInteractiveController::*down)(rt::Event&),
                                         void (PersonInteractiveController::*up)(rt::Event&)) {
    auto stage = stage_.lock();
    if (!stage) return;
    if (on) {
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, down);
        stage->addEventListener(rt::KeyboardEvent::KEY_UP, this, up);
    } else {
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, down);
        stage->removeEventListener(rt::KeyboardEvent::KEY_UP, this, up);
    }
}

void PersonInteractiveController::start() {
    startMoveListener();
    startBombHandler();
}

void PersonInteractiveController::stop() {
    stopMoveListener();
    stopBombHandler();
}

void PersonInteractiveController::startMoveListener() {
    listen(true, &PersonInteractiveController::moveKeyDownHandler,
           &PersonInteractiveController::moveKeyUpHandler);
}

void PersonInteractiveController::stopMoveListener() {
    listen(false, &PersonInteractiveController::moveKeyDownHandler,
           &PersonInteractiveController::moveKeyUpHandler);
    for (bool& h : held_) h = false;
}

void PersonInteractiveController::startBombHandler() {
    listen(true, &PersonInteractiveController::bombDownHandle,
           &PersonInteractiveController::bombUpHandle);
}

void PersonInteractiveController::stopBombHandler() {
    listen(false, &PersonInteractiveController::bombDownHandle,
           &PersonInteractiveController::bombUpHandle);
}

PersonInteractiveController::Dir PersonInteractiveController::match(int keyCode) const {
    if (keyCode == leftKey_) return LEFT;
    if (keyCode == upKey_) return UP;
    if (keyCode == rightKey_) return RIGHT;
    if (keyCode == downKey_) return DOWN;
    return NONE;
}

const char* PersonInteractiveController::name(Dir d) {
    switch (d) {
        case LEFT:
            return Direction::LEFT;
        case UP:
            return Direction::UP;
        case RIGHT:
            return Direction::RIGHT;
        default:
            return Direction::DOWN;
    }
}

void PersonInteractiveController::moveKeyDownHandler(rt::Event& e) {
    auto r = robot();
    const Dir d = match(keyCodeOf(e));
    if (!r || d == NONE || held_[d]) return;
    held_[d] = true;
    switch (d) {
        case LEFT:
            moveLeft(*r);
            break;
        case UP:
            moveUp(*r);
            break;
        case RIGHT:
            moveRight(*r);
            break;
        default:
            moveDown(*r);
            break;
    }
}

void PersonInteractiveController::moveKeyUpHandler(rt::Event& e) {
    auto r = robot();
    const Dir d = match(keyCodeOf(e));
    if (!r || d == NONE) return;
    held_[d] = false;
    moveStop(*r, name(d));
}

void PersonInteractiveController::bombDownHandle(rt::Event& e) {
    auto r = robot();
    if (r && keyCodeOf(e) == bombKey_) bomb_down(*r);
}

void PersonInteractiveController::bombUpHandle(rt::Event& e) {
    auto r = robot();
    if (r && keyCodeOf(e) == bombKey_) bomb_up(*r);
}

void PersonInteractiveController::pauseDownHandle(rt::Event& e) {
    const Dir d = match(keyCodeOf(e));
    if (d != NONE) rememberDown(name(d));
}

void PersonInteractiveController::pauseUpHandle(rt::Event& e) {
    const Dir d = match(keyCodeOf(e));
    if (d != NONE) rememberUp(name(d));
}

void PersonInteractiveController::dispose() {
    stop();
    listen(false, &PersonInteractiveController::pauseDownHandle,
           &PersonInteractiveController::pauseUpHandle);
    stage_.reset();
    InteractiveController::dispose();
}

}  // namespace tonvex
