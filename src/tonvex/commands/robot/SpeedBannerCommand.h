#pragma once
#include <memory>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// On each change of the robot's cell, state or ride: every check point of the board's list on
// the robot's cell tries the check points of its group with the robot's character number.
class SpeedBannerCommand : public RobotCommand {
public:
    using RobotCommand::RobotCommand;
    void execute() override;
};

}  // namespace tonvex
