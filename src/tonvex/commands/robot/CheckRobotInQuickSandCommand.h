#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// After a quicksand trip: once the robot stands on a cell without a pit, pits may take it again.
class CheckRobotInQuickSandCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "CheckRobotInQuickSandCommand";

    explicit CheckRobotInQuickSandCommand(const std::shared_ptr<AbstractRobot>& robot);

    std::string name() const override { return NAME; }
    void execute() override;
};

}  // namespace tonvex
