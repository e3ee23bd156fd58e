#pragma once
#include <memory>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// Run when the robot's cell, state or ride changes: a hittable robot on a burning cell is hit.
// Nobody is credited.
class GetFireCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "GetFireCommand";

    using RobotCommand::RobotCommand;
    std::string name() const override { return NAME; }
    void execute() override;
};

}  // namespace tonvex
