/*
 * Strikes one cell per frame at the tip of the growing flame. The tip comes from the shooter's
 * cell, facing and current length; the inherited helpers then clamp the flame there and hit the
 * item and the robot on it.
 */
#include "tonvex/bombs/ThrowerFire.h"

#include <cmath>

#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/FlamerProp.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {
constexpr int C = TonvexConst::GRID_WIDTH;
}  // namespace

ThrowerFire::ThrowerFire(const std::shared_ptr<Game>& game,
                         const std::shared_ptr<FlamerProp>& thrower)
    : JetBomb(game, thrower, FIRE_LENGTH * C) {}

// From cell 4 with a length of 1.5 cells, facing right gives 5.5, so 5, and facing left gives 2.5,
// so 2.
int ThrowerFire::xGrid() const {
    if (!robot_ || !robot_->view) return 0;
    return static_cast<int>(std::trunc(robot_->view->xGrid() + direction().x * length() / C));
}

int ThrowerFire::yGrid() const {
    if (!robot_ || !robot_->view) return 0;
    return static_cast<int>(std::trunc(robot_->view->yGrid() + direction().y * length() / C));
}

void ThrowerFire::shootFire() {
    auto thrower = gun();
    if (!thrower || !map() || !robot_ || !robot_->model || !robot_->view ||
        robot_->model->state == RobotState::DEAD)
        return;
    auto hold = strongRef();
    // Taken once, so the clamp and both hits work on the same cell.
    const int x = xGrid(), y = yGrid();
    clampAtWall(x, y);
    hitItem(x, y);
    hitRobotUnderPoint(x, y, false);
}

}  // namespace tonvex
