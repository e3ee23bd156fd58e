/*
 * Measures how far a jet reaches along the shooter's present facing and shortens it in front of a
 * wall. The gun is held weakly, so each method must lock it and check its clips before use.
 */
#include "tonvex/bombs/JetBomb.h"

#include <cmath>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/JetWeapon.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/FacingStep.h"

namespace tonvex {

JetBomb::JetBomb(const std::shared_ptr<Game>& game, const std::shared_ptr<JetWeapon>& gun,
                 double full)
    : AbstractBomb(game, gun ? gun->robot() : nullptr), gun_(gun), full_(full) {}

CellPos JetBomb::direction() const {
    return FacingStep::of(robot_ && robot_->model ? robot_->model->robotDirect : "");
}

double JetBomb::length() const {
    auto gun = gun_.lock();
    if (!gun || !gun->weaponPlay || !gun->fireMc()) return 0;
    const auto& clip = *gun->weaponPlay;
    const auto& jet = *gun->fireMc();
    // The child's size is in the clip's own units, so the clip's scale must be applied: 80 wide at
    // scale 0.5 reaches 40 board pixels.
    return direction().x != 0 ? jet.width() * clip.scaleX() : jet.height() * clip.scaleY();
}

void JetBomb::clampAtWall(int x, int y) {
    constexpr double C = TonvexConst::GRID_WIDTH;
    auto gun = gun_.lock();
    auto board = map();
    if (!gun || !gun->weaponPlay || !board || !robot_ || !robot_->view) return;
    const auto box = board->isEmpty(x, y) ? nullptr : board->getBox(x, y);
    // Only a cell off the board or a box whose isExist is false goes on to the scaling; an empty
    // cell or any other box leaves the jet as it is.
    if (!Map::isOutofScene(x, y) && !(box && !box->isExist)) return;
    // All in board pixels: the gun point and the wall cell's top-left (a box sits on its cell).
    const double gx = gun->firePos().x + robot_->view->xPos();
    const double gy = gun->firePos().y + robot_->view->yPos();
    const double bx = x * C, by = y * C;
    const CellPos d = direction();
    auto& clip = *gun->weaponPlay;
    // Going right or down, the near edge is the cell's left or top; going left or up it is the
    // opposite edge, hence + C. With the gun at 100, the edge at 200 and full_ at 200, the scale
    // is 0.5.
    if (d.x > 0) clip.setScaleX(std::abs(bx - gx) / full_);
    if (d.x < 0) clip.setScaleX(std::abs(bx + C - gx) / full_);
    if (d.y > 0) clip.setScaleY(std::abs(by - gy) / full_);
    if (d.y < 0) clip.setScaleY(std::abs(by + C - gy) / full_);
}

void JetBomb::dispose() {
    gun_.reset();
    AbstractBomb::dispose();
}

}  // namespace tonvex
