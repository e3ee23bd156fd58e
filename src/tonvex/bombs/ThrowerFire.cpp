#include "tonvex/bombs/ThrowerFire.h"

#include <cmath>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/FlamerProp.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/FacingStep.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {
constexpr int C = TonvexConst::GRID_WIDTH;
constexpr double FULL = ThrowerFire::FIRE_LENGTH * C;
}  // namespace

ThrowerFire::ThrowerFire(const std::shared_ptr<Game>& game,
                         const std::shared_ptr<FlamerProp>& thrower)
    : AbstractBomb(game, thrower ? thrower->robot() : nullptr), thrower_(thrower) {}

CellPos ThrowerFire::direction() const {
    return FacingStep::of(robot_ && robot_->model ? robot_->model->robotDirect : "");
}

double ThrowerFire::length() const {
    auto thrower = thrower_.lock();
    if (!thrower || !thrower->weaponPlay || !thrower->fireMc()) return 0;
    const auto& clip = *thrower->weaponPlay;
    const auto& fire = *thrower->fireMc();
    return direction().x != 0 ? fire.width() * clip.scaleX() : fire.height() * clip.scaleY();
}

int ThrowerFire::xGrid() const {
    if (!robot_ || !robot_->view) return 0;
    return static_cast<int>(std::trunc(robot_->view->xGrid() + direction().x * length() / C));
}

int ThrowerFire::yGrid() const {
    if (!robot_ || !robot_->view) return 0;
    return static_cast<int>(std::trunc(robot_->view->yGrid() + direction().y * length() / C));
}

void ThrowerFire::shootFire() {
    auto thrower = thrower_.lock();
    auto board = map();
    if (!thrower || !board || !robot_ || !robot_->model || !robot_->view ||
        robot_->model->state == RobotState::DEAD)
        return;
    auto hold = strongRef();
    const int x = xGrid(), y = yGrid();
    const auto box = board->isEmpty(x, y) ? nullptr : board->getBox(x, y);
    // Off the board reads as a fixed wall there.
    const bool wall = Map::isOutofScene(x, y) || (box && !box->isExist);
    if (wall && thrower->weaponPlay) {
        // Cut at the wall's near edge, all in board pixels.
        const rt::Point gun{thrower->firePos().x + robot_->view->xPos(),
                            thrower->firePos().y + robot_->view->yPos()};
        const double bx = box ? box->xPos() : x * C, by = box ? box->yPos() : y * C;
        const CellPos d = direction();
        auto& clip = *thrower->weaponPlay;
        if (d.x > 0) clip.setScaleX(std::abs(bx - gun.x) / FULL);
        if (d.x < 0) clip.setScaleX(std::abs(bx + C - gun.x) / FULL);
        if (d.y > 0) clip.setScaleY(std::abs(by - gun.y) / FULL);
        if (d.y < 0) clip.setScaleY(std::abs(by + C - gun.y) / FULL);
    }
    hitItem(x, y);
    hitRobotUnderPoint(x, y, false);
}

void ThrowerFire::dispose() {
    thrower_.reset();
    AbstractBomb::dispose();
}

}  // namespace tonvex
