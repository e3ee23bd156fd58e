/*
 * Replaces the three steps of RobotDeadCommand for a fall, while the DEAD check, the tally and the
 * wait stay with the base.
 */
#include "tonvex/commands/robot/RobotFallCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

void RobotFallCommand::knockOut(AbstractRobot& robot) {
    robot.fall();
}

bool RobotFallCommand::clipEnded(const rt::MovieClip& clip) const {
    // One frame later than the base: frame 20 of 20, not 19.
    return clip.currentFrame() >= clip.totalFrames();
}

void RobotFallCommand::afterClip(AbstractRobot& robot) {
    if (auto run = robot.game.lock())
        run->deleRobot(std::static_pointer_cast<AbstractRobot>(robot.strongRef()));
}

}  // namespace tonvex
