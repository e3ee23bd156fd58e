#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class AbstractRobot;

// Base of the commands that act on one robot: the robot is held weakly (the robot owns the
// chain that owns the command) and dispose() drops it.
class RobotCommand : public AbstractCommand {
public:
    explicit RobotCommand(const std::shared_ptr<AbstractRobot>& robot) : robot_(robot) {}
    void dispose() override {
        AbstractCommand::dispose();
        robot_.reset();
    }

protected:
    std::shared_ptr<AbstractRobot> robot() const { return robot_.lock(); }
    // Leaves the chain without dropping the robot, for a command that ends itself mid-step.
    void leaveChain() { AbstractCommand::dispose(); }

private:
    std::weak_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
