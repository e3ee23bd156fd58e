#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// One quicksand trip: the robot fades out over one second and then stands, movable and
// hittable again, at full opacity on the partner pit's cell.
class SendRobotCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "SendRobotCommand";

    SendRobotCommand(const std::shared_ptr<AbstractRobot>& robot, int targetX, int targetY);

    std::string name() const override { return NAME; }
    void execute() override;
    int runs() const { return n_; }

private:
    int targetX_;
    int targetY_;
    int n_ = 0;
};

}  // namespace tonvex
