#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class AbstractRobot;

// Every frame: the item in the robot's cell takes effect and leaves the board, whatever the
// robot's state or protection.
class GetItemCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "GetItemCommand";

    explicit GetItemCommand(const std::shared_ptr<AbstractRobot>& robot) : robot_(robot) {}
    std::string name() const override { return NAME; }
    void execute() override;
    void dispose() override;

private:
    std::weak_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
