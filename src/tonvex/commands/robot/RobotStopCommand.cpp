/*
 * Stops the robot's firing and moving in the constructor, before the first run, and starts both
 * again when the count is over.
 */
#include "tonvex/commands/robot/RobotStopCommand.h"

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"

namespace tonvex {

RobotStopCommand::RobotStopCommand(const std::shared_ptr<AbstractRobot>& robot, int totalFrames)
    : RobotCommand(robot), _totalFrames(totalFrames) {
    if (robot && robot->controller) {
        robot->controller->robotBombStop();
        robot->controller->robotMoveStop();
    }
}

void RobotStopCommand::execute() {
    auto robot = this->robot();
    if (!robot) return;
    // With a limit of 20, runs 1 to 21 count and run 22 releases the robot.
    if (_timeCount <= _totalFrames) {
        ++_timeCount;
        return;
    }
    _timeCount = 0;
    if (robot->controller) {
        robot->controller->robotBombStart();
        robot->controller->robotMoveStart();
    }
    leaveChain();
}

}  // namespace tonvex
