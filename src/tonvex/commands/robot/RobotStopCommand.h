#pragma once
#include <memory>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// A short hold: from its making the robot can neither move nor fire, for the limit + 1 runs.
class RobotStopCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "RobotStopCommand";

    RobotStopCommand(const std::shared_ptr<AbstractRobot>& robot, int totalFrames = 20);
    std::string name() const override { return NAME; }
    void execute() override;

private:
    int _timeCount = 0;
    int _totalFrames;
};

}  // namespace tonvex
