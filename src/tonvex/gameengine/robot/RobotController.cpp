/*
 * Moves a robot through whichever function sits in its move slot, and stops, starts, pauses or
 * resets it by swapping that function. A step passes the board-edge guard, lets the model work out
 * the speed, and hands that speed to HitMove. While moving is stopped, funcDelay_ holds the
 * function to go on with and stageFunc_ tells that the stop is in force. The fire events run
 * through handlers that can be replaced, bomb placing being the default.
 */
#include "tonvex/gameengine/robot/RobotController.h"

#include <algorithm>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/InteractiveController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

// The hit mover has to exist before setPassability, which returns without one. The robot begins
// with the stop function in its slot, and the fire-release handler stays empty until someone sets
// it.
RobotController::RobotController(AbstractRobot& robot, std::shared_ptr<RobotView> view,
                                 std::shared_ptr<RobotModel> model)
    : robot_(&robot), view_(std::move(view)), model_(std::move(model)) {
    hitMove_ = std::make_shared<HitMove>(view_);
    setPassability();
    bombHandler_ = Func(this, &RobotController::addBomb);
    robot.moveFunc(moveStopFunction());
    stopMcSurrogate_ = Func(this, &RobotController::normalStopHandle);
}

// Run again by backOnFoot, so that the robot's own passability and model replace whatever was set
// in between.
void RobotController::setPassability() {
    if (!hitMove_) return;
    hitMove_->fixedHitArr = HitMove::robotPassability();
    hitMove_->robotMover(model_);
}

RobotController::Func RobotController::moveFunction(const std::string& direction) {
    if (direction == Direction::LEFT) return Func(this, &RobotController::moveLeft);
    if (direction == Direction::RIGHT) return Func(this, &RobotController::moveRight);
    if (direction == Direction::UP) return Func(this, &RobotController::moveUp);
    if (direction == Direction::DOWN) return Func(this, &RobotController::moveDown);
    return moveStopFunction();
}

// A guard that fails leaves the speed alone too: a robot pressing against the board edge does
// not build up speed.
void RobotController::walk(bool horizontal, int edge, void (RobotModel::*step)(),
                           void (HitMove::*afoul)(double, int)) {
    if (!view_ || !model_ || !hitMove_) return;
    const int cell = horizontal ? view_->xGrid() : view_->yGrid();
    // An edge of 0 means moving towards lower cells, a higher one towards higher cells: going left
    // ends at column 0, going right at MAP_WIDTH - 1. The comparisons also hold back a robot that
    // is already beyond the edge.
    if (edge == 0 ? cell <= 0 : cell >= edge) return;
    ((*model_).*step)();
    ((*hitMove_).*afoul)(horizontal ? model_->speed.x : model_->speed.y, HitMove::IGNORE_NONE);
}

void RobotController::moveLeft() {
    walk(true, 0, &RobotModel::moveLeft, &HitMove::leftAfoul);
}

void RobotController::moveRight() {
    walk(true, TonvexConst::MAP_WIDTH - 1, &RobotModel::moveRight, &HitMove::rightAfoul);
}

void RobotController::moveUp() {
    walk(false, 0, &RobotModel::moveUp, &HitMove::upAfoul);
}

void RobotController::moveDown() {
    walk(false, TonvexConst::MAP_HEIGHT - 1, &RobotModel::moveDown, &HitMove::downAfoul);
}

// The standing clip goes through a replaceable function, so the look of standing can change
// without touching the move slot.
void RobotController::moveStop() {
    if (!model_) return;
    model_->moveStop();
    stopMcSurrogate_();
}

void RobotController::normalStopHandle() {
    if (view_) view_->normalStop();
}

void RobotController::upAfoul(double speed, int ignore) {
    if (hitMove_) hitMove_->upAfoul(speed, ignore);
}
void RobotController::downAfoul(double speed, int ignore) {
    if (hitMove_) hitMove_->downAfoul(speed, ignore);
}
void RobotController::leftAfoul(double speed, int ignore) {
    if (hitMove_) hitMove_->leftAfoul(speed, ignore);
}
void RobotController::rightAfoul(double speed, int ignore) {
    if (hitMove_) hitMove_->rightAfoul(speed, ignore);
}

// The event type is the direction itself. The view turns only when the facing changes, but the
// clip is played at every press.
void RobotController::robot_turnHandler(rt::Event& e) {
    if (!view_ || !model_) return;
    if (e.type() != model_->robotDirect) view_->robotTurn(e.type());
    view_->playRobotMc();
}

void RobotController::robot_addBoomHandler(rt::Event&) {
    bombHandler_();
}

void RobotController::robot_addBoomHandler_UP(rt::Event&) {
    if (bombHandlerUp_) bombHandlerUp_();
}

// With allowBomb at 2 and two bombs live, or on a cell that is not empty, nothing is placed and
// nothing is counted. The list and bombNum grow together here and shrink together in deleteBomb.
void RobotController::addBomb() {
    if (!view_ || !model_) return;
    auto map = view_->map();
    auto game = view_->game();
    if (!map || !game) return;
    const int x = view_->xGrid(), y = view_->yGrid();
    if (model_->bombNum >= model_->allowBomb || !map->isEmpty(x, y)) return;
    auto owner = robot_ ? rt::sharedFrom(robot_.get()) : nullptr;
    auto bomb = Bomb::create(game, owner, x, y);
    model_->bombArr.push_back(bomb);
    ++model_->bombNum;
    if (auto* slot = robot_ ? game->tally.of(*robot_.get()) : nullptr) ++slot->drops;
}

// The count drops only along with a list entry, so a second call for the same bomb returns false
// and changes nothing.
bool RobotController::deleteBomb(const std::shared_ptr<AbstractBomb>& bomb) {
    if (!model_) return false;
    auto& list = model_->bombArr;
    auto it = std::find(list.begin(), list.end(), bomb);
    if (it == list.end()) return false;
    list.erase(it);
    --model_->bombNum;
    return true;
}

void RobotController::initBombHandle() {
    bombHandler_ = Func(this, &RobotController::addBomb);
}

// The robot owns this controller, so a call that makes the robot drop it could destroy this object
// in the middle of a method. Holding both until the caller returns prevents that.
RobotController::HeldRobot RobotController::holdRobot() {
    HeldRobot held;
    held.robot = robot_.get();
    if (held.robot) {
        held.robotHold = robot_.hold();
        held.selfHold = strongRef();
    }
    return held;
}

// The slot must be read before it is overwritten, or the function to go on with would be lost. The
// null function leaves the model's speed alone, whereas moveStop would act on it every frame.
// Callers check model_ first.
void RobotController::stopMoving(AbstractRobot& robot) {
    model_->movArr.clear();
    funcDelay_ = robot.moveFunc();
    robot.moveFunc(nullFunction());
}

// Only the move listeners come off, so firing still works. The input's remembering listeners may
// go on changing funcDelay_ during the stop.
void RobotController::robotMoveStop(bool dropWeapon) {
    auto robot = holdRobot();
    if (!robot || !model_ || !view_) return;
    stopMoving(*robot.robot);
    stageFunc_ = true;
    view_->robotMoveStop(dropWeapon);
    if (auto input = robot->interactiveController()) input->stopMoveListener();
    robot->brainStop();
}

// robotMoveStart puts the parked function in the slot, so the stop function has to be set after
// it; the other way round the robot would walk off by itself.
void RobotController::regainControl() {
    auto robot = holdRobot();
    if (!robot || !model_ || !view_) return;
    robotMoveStart();
    robot->moveFunc(moveStopFunction());
    model_->state = RobotState::NORMAL;
    if (view_->weaponMc && view_->container() &&
        view_->weaponMc->parent() != view_->container().get())
        view_->container()->addChild(view_->weaponMc);
    view_->resetRobotMc();
}

// If LEFT was parked during the stop, the robot is turned left and moveLeft goes into the slot. An
// empty funcDelay_ falls back to standing.
void RobotController::robotMoveStart() {
    auto robot = holdRobot();
    if (!robot || !model_ || !view_) return;
    for (const char* d : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
        if (funcDelay_ == moveFunction(d)) view_->robotTurn(d);
    }
    // Standing carries no direction of its own, so the facing kept in the model is applied again.
    if (funcDelay_ == moveStopFunction()) view_->robotTurn(model_->robotDirect);
    robot->moveFunc(funcDelay_ ? funcDelay_ : moveStopFunction());
    stageFunc_ = false;
    if (auto input = robot->interactiveController()) input->startMoveListener();
    robot->brainStart();
}

void RobotController::robotBombStop() {
    auto robot = holdRobot();
    if (auto input = robot ? robot->interactiveController() : nullptr) input->stopBombHandler();
}

void RobotController::robotBombStart() {
    auto robot = holdRobot();
    if (auto input = robot ? robot->interactiveController() : nullptr) input->startBombHandler();
}

void RobotController::robotPause() {
    auto robot = holdRobot();
    if (!robot || !view_ || !model_) return;
    view_->robotPause();
    // After an earlier stop the slot already holds the null function, and parking that would
    // overwrite the direction to go on with.
    if (!stageFunc_) {
        stopMoving(*robot.robot);
        robot->robotStop();
    }
    // Acts as a release of the fire key, so a held fire does not last through the pause.
    if (bombHandlerUp_) bombHandlerUp_();
}

// stageFunc_ tells the view whether moving was already stopped before the pause.
void RobotController::robotResume() {
    auto robot = holdRobot();
    if (!robot || !view_) return;
    view_->robotResume(stageFunc_);
    robot->robotStart();
}

void RobotController::robotFrozen() {
    auto robot = holdRobot();
    if (!robot || !view_ || !model_) return;
    view_->robotPause();
    stopMoving(*robot.robot);
    robot->robotFrozen();
}

void RobotController::resetStage() {
    backOnFoot(false);
}

void RobotController::initStage() {
    backOnFoot(true);
}

// A relive also makes every command chain anew, after the move slot and before the velocity.
void RobotController::backOnFoot(bool newChains) {
    auto robot = holdRobot();
    if (!robot || !model_ || !view_) return;
    model_->vehicle.clear();
    view_->resetRobotMc();
    // Undoes a replaced standing clip, which moveStop would otherwise go on calling once the robot
    // is on foot.
    stopMcSurrogate_ = Func(this, &RobotController::normalStopHandle);
    if (hitMove_) hitMove_->deleHitHandleArr();
    setPassability();
    robot->moveFunc(moveStopFunction());
    if (newChains) robot->initEngine();
    model_->velocity = model_->robotVelocity;
}

// The base weapon comes last because weapons take over the fire handlers; resetting the bomb
// handler after it would undo that.
void RobotController::initWeapon() {
    if (view_) view_->clearWeapon();
    initBombHandle();
    if (auto robot = holdRobot()) robot->reattachBaseWeapon();
}

// A move function still called afterwards finds the pointers null and returns without moving
// anything.
void RobotController::dispose() {
    bombHandler_ = Func();
    bombHandlerUp_ = Func();
    stopMcSurrogate_ = Func();
    funcDelay_ = Func();
    stageFunc_ = false;
    hitMove_.reset();
    model_.reset();
    view_.reset();
    robot_.reset();
}

}  // namespace tonvex
