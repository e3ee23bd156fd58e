/*
 * Looks up the platform under the robot on each run and, if it is a black hole, executes the fall
 * at once without adding it to a chain. A robot whose isExist is off stays over the hole.
 */
#include "tonvex/commands/map/BlackHoleCommand.h"

#include "tonvex/commands/robot/RobotFallCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/BlackHole.h"

namespace tonvex {

void BlackHoleCommand::execute() {
    auto robot = this->robot();
    if (!robot || !robot->isExist || !robot->view) return;
    auto board = robot->map();
    if (!board || !std::dynamic_pointer_cast<BlackHole>(
                      board->getPlatForm(robot->view->xGrid(), robot->view->yGrid())))
        return;
    std::make_shared<RobotFallCommand>(robot)->execute();
}

}  // namespace tonvex
