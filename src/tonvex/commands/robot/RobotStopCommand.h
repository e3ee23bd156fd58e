#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class AbstractRobot;

// A short hold: from its making the robot can neither move nor fire, for the limit + 1 runs.
class RobotStopCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "RobotStopCommand";

    RobotStopCommand(const std::shared_ptr<AbstractRobot>& robot, int totalFrames = 20);
    std::string name() const override { return NAME; }
    void execute() override;
    void dispose() override;

private:
    std::weak_ptr<AbstractRobot> robot_;
    int _timeCount = 0;
    int _totalFrames;
};

}  // namespace tonvex
