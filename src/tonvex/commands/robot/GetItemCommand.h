#pragma once
#include <memory>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// Every frame: the item in the robot's cell takes effect and leaves the board, whatever the
// robot's state or protection.
class GetItemCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "GetItemCommand";

    using RobotCommand::RobotCommand;
    std::string name() const override { return NAME; }
    void execute() override;
};

}  // namespace tonvex
