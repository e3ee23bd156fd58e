#pragma once
#include "tonvex/commands/robot/RobotDeadCommand.h"

namespace tonvex {

// A fall into a hole: a knock-out without drops, coins or paint lost, and without telling the
// player; the run takes the robot once the fall clip shows its last frame.
class RobotFallCommand : public RobotDeadCommand {
public:
    using RobotDeadCommand::RobotDeadCommand;

protected:
    void knockOut(AbstractRobot& robot) override;
    bool clipEnded(const rt::MovieClip& clip) const override;
    void afterClip(AbstractRobot& robot) override;
};

}  // namespace tonvex
