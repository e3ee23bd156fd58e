/*
 * Drives the water jet for one frame at a time: it finds the tip cell, clamps the jet there,
 * pushes the robots and sheep under the spray and last hits the item at the tip. The tip comes
 * from the jet's length in whole cells, while the push uses the pixel rectangle of the spray clip,
 * so the two can cover different ground. A target pushed onto a black hole falls within the same
 * call.
 */
#include "tonvex/bombs/WaterBomb.h"

#include <cmath>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/robot/RobotFallCommand.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/WaterGunProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {
constexpr int C = TonvexConst::GRID_WIDTH;
constexpr double SPEED = TonvexConst::WATER_SPEED;
}  // namespace

WaterBomb::WaterBomb(const std::shared_ptr<Game>& game, const std::shared_ptr<WaterGunProp>& gun)
    : JetBomb(game, gun, FIRE_LENGTH * C) {}

// The length is cut to whole cells before the facing is applied, so both ways reach equally far:
// 2.5 cells from cell 4 gives 6 to the right and 2 to the left.
int WaterBomb::xGrid() const {
    if (!robot_ || !robot_->view) return 0;
    return robot_->view->xGrid() + direction().x * static_cast<int>(length() / C);
}

int WaterBomb::yGrid() const {
    if (!robot_ || !robot_->view) return 0;
    return robot_->view->yGrid() + direction().y * static_cast<int>(length() / C);
}

// The clip's own offset is added to the shooter's position. Without a gun, clip or shooter view
// the result is the origin.
rt::Point WaterBomb::position() const {
    auto gun = this->gun();
    if (!gun || !gun->weaponPlay || !robot_ || !robot_->view) return {};
    return {gun->weaponPlay->x() + robot_->view->xPos(),
            gun->weaponPlay->y() + robot_->view->yPos()};
}

// The position is the middle of the jet's near edge. A rectangle starts at its top left corner, so
// facing up or left it is moved back by the full height or width: a 40 by 100 clip at (200, 300)
// facing up covers x 180 to 220 and y 200 to 300.
rt::Rectangle WaterBomb::jetRect() const {
    auto gun = this->gun();
    if (!gun || !gun->weaponPlay) return {};
    const double w = gun->weaponPlay->width(), h = gun->weaponPlay->height();
    const rt::Point at = position();
    const CellPos d = direction();
    if (d.y < 0) return {at.x - std::floor(w / 2), at.y - h, w, h};
    if (d.y > 0) return {at.x - std::floor(w / 2), at.y, w, h};
    if (d.x < 0) return {at.x - w, at.y - std::floor(h / 2), w, h};
    return {at.x, at.y - std::floor(h / 2), w, h};
}

void WaterBomb::shootFire() {
    auto gun = this->gun();
    if (!gun || !map() || !robot_ || !robot_->view) return;
    // Keeps this jet alive should a push or hit drop its last owner.
    auto hold = strongRef();
    const int x = xGrid(), y = yGrid();
    clampAtWall(x, y);
    push();
    hitItem(x, y);
}

void WaterBomb::push() {
    auto run = game();
    if (!run) return;
    const rt::Rectangle jet = jetRect();
    // By index, the size read again each time: a robot that falls can leave the live list.
    for (std::size_t i = 0; i < run->robots.size(); ++i) {
        // The copy keeps the robot alive even if its fall takes it out of the list.
        const auto robot = run->robots[i];
        if (!robot || robot == robot_ || !robot->isExist || !robot->model || !robot->view ||
            robot->model->state == RobotState::DEAD)
            continue;
        if (covers(jet, *robot)) pushRobot(robot, true);
    }
    // Sheep are held by the map, not in the game's robot list, so they need a pass of their own.
    auto board = map();
    if (!board) return;
    for (std::size_t i = 0; i < board->sheepsArr.size(); ++i) {
        const auto sheep = board->sheepsArr[i];
        if (sheep && sheep->isExist && sheep->view && covers(jet, *sheep)) pushRobot(sheep, false);
    }
}

// Strict comparisons: a jet that ends exactly at a robot's edge does not reach it. Callers must
// have checked the robot's view.
bool WaterBomb::covers(const rt::Rectangle& jet, const AbstractRobot& robot) {
    const double rx = robot.view->xPos(), ry = robot.view->yPos();
    return jet.x + jet.width > rx && jet.x < rx + C && jet.y + jet.height > ry && jet.y < ry + C;
}

// Speeds are signed, so up and left pass a negative one.
void WaterBomb::pushRobot(const std::shared_ptr<AbstractRobot>& robot, bool turnsAway) {
    auto& controller = robot->controller;
    if (!controller) return;
    const CellPos d = direction();
    // a black hole does not stop the push: the robot is pushed in
    const int pass = static_cast<int>(HitMove::Kind::BlackHole);
    if (d.y < 0) {
        if (turnsAway) robot->fallDirection = Direction::DOWN;
        controller->upAfoul(-SPEED, pass);
    } else if (d.y > 0) {
        if (turnsAway) robot->fallDirection = Direction::UP;
        controller->downAfoul(SPEED, pass);
    } else if (d.x < 0) {
        if (turnsAway) robot->fallDirection = Direction::RIGHT;
        controller->leftAfoul(-SPEED, pass);
    } else {
        if (turnsAway) robot->fallDirection = Direction::LEFT;
        controller->rightAfoul(SPEED, pass);
    }
    // The cell is read after the move, so the fall depends on where the push has left the target.
    auto board = map();
    if (!board || !robot->view ||
        !std::dynamic_pointer_cast<BlackHole>(
            board->getPlatForm(robot->view->xGrid(), robot->view->yGrid())))
        return;
    if (robot_) robot_->bombRobotScore();
    std::make_shared<RobotFallCommand>(robot)->execute();
}

}  // namespace tonvex
