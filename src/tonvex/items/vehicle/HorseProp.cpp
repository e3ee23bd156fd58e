/*
 * Turns a bump into a blocked cell into a jump that lands one cell beyond it. install registers
 * frog for bumps and frogMcStop for rest. frog works out the target and the step, stops the
 * rider's moving and bombing, and makes xJump or yJump the move function. Once the jump is at its
 * target line, endJump clears the speed and starts both again.
 */
#include "tonvex/items/vehicle/HorseProp.h"

#include <cmath>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

namespace {
constexpr double C = TonvexConst::GRID_WIDTH;

// -1 toward a line below (or right of) the rider, +1 toward one above (left), 0 on it.
double driftToward(double position, double line) {
    const double off = position - line;
    return off > 0 ? -1 : off < 0 ? 1 : 0;
}
}  // namespace

// The bump callback owns the ride: it lives as long as the robot rides it.
void HorseProp::install(AbstractRobot& robot) {
    if (auto mover = robot.controller->hitMove()) {
        auto self = std::static_pointer_cast<HorseProp>(strongRef());
        mover->hitHandleArr([self](int x, int y) { self->frog(x, y); });
    }
    // Func gets a plain this here, while the bump callback above holds the shared reference.
    robot.controller->stopMcSurrogate(RobotController::Func(this, &HorseProp::frogMcStop));
}

std::shared_ptr<rt::MovieClip> HorseProp::riderClip() const {
    auto robot = rider();
    return robot && robot->view ? robot->view->bodyClip() : nullptr;
}

void HorseProp::frog(int x, int y) {
    auto robot = rider();
    auto board = robot ? robot->map() : nullptr;
    if (!board || !robot->model || !robot->view || !robot->controller) return;
    if (board->getTramcar(x, y)) return;
    // The speed tells the jump's direction, so a rider that stands still or moves on both axes
    // does not jump.
    const rt::Point v = robot->model->speed;
    const double s = robot->speed();
    RobotController::Func jump;
    if (v.y == 0 && v.x != 0) {
        const int dir = v.x > 0 ? 1 : -1;
        // Moving right into cell (5, 3) gives dir 1 and the target (6, 3); moving left into it
        // gives (4, 3).
        target_ = {x + dir, y};
        step_ = {dir * s, driftToward(robot->view->yPos(), y * C)};
        jump = RobotController::Func(this, &HorseProp::xJump);
    } else if (v.x == 0 && v.y != 0) {
        const int dir = v.y > 0 ? 1 : -1;
        target_ = {x, y + dir};
        // step_.x is the step along the jump even when that runs down the board, so yJump adds it
        // to y and the drift step_.y to x.
        step_ = {dir * s, driftToward(robot->view->xPos(), x * C)};
        jump = RobotController::Func(this, &HorseProp::yJump);
    } else {
        return;
    }
    // The cell behind the obstacle must be on the map and hold no bomb or box; otherwise nothing
    // has been changed yet and the bump has no effect.
    if (Map::isOutofScene(target_.x, target_.y) || board->getBomb(target_.x, target_.y) ||
        board->getBox(target_.x, target_.y))
        return;
    // Keeps the ride alive for the rest of the call, whatever the rider's calls release.
    auto hold = strongRef();
    robot->model->movArr.clear();
    robot->controller->robotMoveStop();
    robot->controller->robotBombStop();
    robot->moveFunc(jump);
    jumping_ = true;
    if (auto clip = riderClip()) clip->gotoAndPlay(JUMP_START);
}

// One step along the jump's axis, landing exactly on the target line, and a drift across it
// toward the target's line.
void HorseProp::xJump() {
    auto robot = rider();
    if (!robot || !robot->view) return;
    auto& view = *robot->view;
    const double goal = target_.x * C;
    // The exact comparison works because the last step assigns goal itself. With goal 100, x 98
    // and a step of 4, 4 is not below 2, so x becomes 100 and the next call ends the jump.
    if (view.xPos() == goal) return endJump();
    view.xPos(std::abs(step_.x) < std::abs(goal - view.xPos()) ? view.xPos() + step_.x : goal);
    // The drift moves one unit a call and stops within one unit of the line, so it does not swing
    // back and forth across it.
    if (std::abs(view.yPos() - target_.y * C) > 1) view.yPos(view.yPos() + step_.y);
}

void HorseProp::yJump() {
    auto robot = rider();
    if (!robot || !robot->view) return;
    auto& view = *robot->view;
    const double goal = target_.y * C;
    // Unlike xJump, this ends anywhere less than one unit from the goal, without moving the rider
    // onto it: with goal 100, a y of 99.5 already counts as landed.
    if (std::abs(view.yPos() - goal) < 1) return endJump();
    view.yPos(std::abs(step_.x) < std::abs(goal - view.yPos()) ? view.yPos() + step_.x : goal);
    if (std::abs(view.xPos() - target_.x * C) > 1) view.xPos(view.xPos() + step_.y);
}

void HorseProp::endJump() {
    auto robot = rider();
    if (!robot || !robot->model || !robot->controller) return;
    auto hold = strongRef();
    jumping_ = false;
    // Clears the old speed before moving and bombing start again.
    robot->model->speed = {0, 0};
    if (auto clip = riderClip()) clip->gotoAndStop(1);
    robot->controller->robotBombStart();
    robot->controller->robotMoveStart();
}

void HorseProp::frogMcStop() {
    auto clip = riderClip();
    // The test is for this one frame: on frame 9, say, the clip is left to play on.
    if (clip && clip->currentFrame() == HOP_END) clip->gotoAndStop(1);
}

}  // namespace tonvex
