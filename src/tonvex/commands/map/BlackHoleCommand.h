#pragma once
#include <string>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// Every frame: a robot that can be hit and stands on a black hole falls through it.
class BlackHoleCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "BlackHoleCommand";

    using RobotCommand::RobotCommand;
    std::string name() const override { return NAME; }
    void execute() override;
};

}  // namespace tonvex
