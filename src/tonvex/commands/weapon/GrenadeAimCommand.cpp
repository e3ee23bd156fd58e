/*
 * Moves a single marker between the board's row containers, remembering the robot's last cell and
 * facing so that an unchanged run stops early.
 */
#include "tonvex/commands/weapon/GrenadeAimCommand.h"

#include "runtime/display/DisplayObject.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/GrenadeProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

void GrenadeAimCommand::execute() {
    auto weapon = weapon_.lock();
    auto robot = weapon ? weapon->robot() : nullptr;
    if (!robot || !robot->model || !robot->view || robot->model->state == RobotState::DEAD) return;
    const int x = robot->view->xGrid(), y = robot->view->yGrid();
    const std::string& facing = robot->model->robotDirect;
    if (x == x_ && y == y_ && facing == facing_) return;
    x_ = x;
    y_ = y;
    facing_ = facing;
    // What was seen is stored before this point, so a missing marker or a blocked target is not
    // tried again until the robot moves, turns or restart() is called.
    const auto& marker = weapon->aimMc();
    if (!marker) return;
    // Taken off before the target is checked, so each return below leaves the marker hidden.
    if (auto* parent = marker->parent()) parent->removeChild(marker.get());
    const auto target = weapon->targetCell();
    auto board = weapon->map();
    auto run = weapon->game();
    if (!target || !board || !run || !board->isEmpty(target->x, target->y)) return;
    // The marker joins the container of the target's row, not the robot's.
    auto row = run->getDisArr(target->y);
    if (!row) return;
    marker->setX(TonvexConst::EXCURSION_X + TonvexConst::GRID_WIDTH * target->x);
    marker->setY(TonvexConst::EXCURSION_Y + TonvexConst::GRID_WIDTH * target->y);
    row->addChild(marker);
}

}  // namespace tonvex
