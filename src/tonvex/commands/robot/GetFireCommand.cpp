/*
 * Passes a robot on a burning cell to the hit rule in TryToKillCommandChain.
 */
#include "tonvex/commands/robot/GetFireCommand.h"

#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

void GetFireCommand::execute() {
    auto robot = this->robot();
    auto board = robot ? robot->map() : nullptr;
    // The isExist test matters in race mode, where the hit rule itself does not check it.
    if (!board || !robot->isExist || !robot->view) return;
    if (board->getFire(robot->view->xGrid(), robot->view->yGrid()))
        TryToKillCommandChain(robot).execute();
}

}  // namespace tonvex
