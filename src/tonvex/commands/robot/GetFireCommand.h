#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class AbstractRobot;

// Run when the robot's cell, state or ride changes: a hittable robot on a burning cell is hit.
// Nobody is credited.
class GetFireCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "GetFireCommand";

    explicit GetFireCommand(const std::shared_ptr<AbstractRobot>& robot) : robot_(robot) {}
    std::string name() const override { return NAME; }
    void execute() override;
    void dispose() override;

private:
    std::weak_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
