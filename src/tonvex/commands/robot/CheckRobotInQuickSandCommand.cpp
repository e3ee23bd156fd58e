/*
 * Waits until the robot's cell has no quickSandOrgan, then clears the robot's curOrgan and removes
 * itself. A cell that cannot be found counts as free of a pit.
 */
#include "tonvex/commands/robot/CheckRobotInQuickSandCommand.h"

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

CheckRobotInQuickSandCommand::CheckRobotInQuickSandCommand(
    const std::shared_ptr<AbstractRobot>& robot)
    : RobotCommand(robot) {}

void CheckRobotInQuickSandCommand::execute() {
    auto robot = this->robot();
    if (!robot || !robot->view || !robot->view->container()) return;
    auto board = robot->map();
    auto cell = board ? board->getGrid(robot->view->xGrid(), robot->view->yGrid()) : nullptr;
    if (cell && cell->quickSandOrgan) return;
    // Leaving the chain can drop the last reference to this command.
    auto hold = strongRef();
    robot->curOrgan.reset();
    dispose();
}

}  // namespace tonvex
