/*
 * Translates the stage's key events into the direction and fire rules of the base class. Three
 * listener pairs hear the same key-down and key-up types: the moving and the firing pair come and
 * go separately, while the remembering pair stays on until dispose. The key codes start at 0 and
 * have to be set after construction.
 */
#include "tonvex/gameengine/robot/PersonInteractiveController.h"

#include "runtime/events/KeyboardEvent.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {
// An event that is not a keyboard event reads as code 0.
int keyCodeOf(rt::Event& e) {
    auto* k = dynamic_cast<rt::KeyboardEvent*>(&e);
    return k ? k->keyCode() : 0;
}
}  // namespace

PersonInteractiveController::PersonInteractiveController(
    const std::shared_ptr<rt::EventDispatcher>& stage, const std::shared_ptr<AbstractRobot>& robot)
    : InteractiveController(robot) {
    using Self = PersonInteractiveController;
    // Only the plain pointer is handed over, so the controller does not keep the stage alive. With
    // a null stage no listener is added.
    setSource(
        stage.get(), rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP,
        {rt::Listener(this, &Self::moveKeyDownHandler),
         rt::Listener(this, &Self::moveKeyUpHandler)},
        {rt::Listener(this, &Self::bombDownHandle), rt::Listener(this, &Self::bombUpHandle)},
        {rt::Listener(this, &Self::pauseDownHandle), rt::Listener(this, &Self::pauseUpHandle)});
    // The remembering pair stays on the stage for the controller's whole life.
    listenToRemember(true);
    start();
}

// Inside the destructor the virtual calls reach this class's own versions. After an earlier
// dispose the source is already dropped, so a second run changes nothing.
PersonInteractiveController::~PersonInteractiveController() {
    dispose();
}

// A key let go while the listener is off sends no release here, so a flag left set would make its
// next press be ignored. A key still down counts as a fresh press at its next repeat.
void PersonInteractiveController::stopMoveListener() {
    InteractiveController::stopMoveListener();
    for (bool& h : held_) h = false;
}

// The result indexes held_, and NONE is 4, one past its end, so callers must test for it first.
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

// Without the held_ test each key repeat would push the direction again, and as a release erases a
// single entry, the robot would walk on after the key is up.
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

// Runs also for a key whose press was not counted; moveStop then finds nothing to erase and sets
// the move function again from the stack.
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

// Leaves held_ alone, since a repeat merely parks the same function once more.
void PersonInteractiveController::pauseDownHandle(rt::Event& e) {
    const Dir d = match(keyCodeOf(e));
    if (d != NONE) rememberDown(name(d));
}

void PersonInteractiveController::pauseUpHandle(rt::Event& e) {
    const Dir d = match(keyCodeOf(e));
    if (d != NONE) rememberUp(name(d));
}

// The listeners must come off before the source is dropped, because listen() returns early without
// one.
void PersonInteractiveController::dispose() {
    stop();
    listenToRemember(false);
    dropSource();
    InteractiveController::dispose();
}

}  // namespace tonvex
