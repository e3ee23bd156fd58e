/*
 * Pairs each new robot with a new brain, releasing the previous brain before the robot is created.
 */
#include "tonvex/gameengine/AIPlayer.h"

#include "tonvex/gameengine/robot/AIRobot.h"

namespace tonvex {

std::shared_ptr<AbstractRobot> AIPlayer::makeRobot() {
    releaseBrain();
    auto robot =
        AIRobot::create(game(), character_, rt::sharedFrom<AbstractPlayer>(this), clothes_);
    makeBrain(robot);
    return robot;
}

}  // namespace tonvex
