/*
 * Calls releaseBrain() before building the new robot, and makeBrain() for that robot only when the
 * player is brain-driven.
 */
#include "tonvex/gameengine/PersonPlayer.h"

#include "tonvex/gameengine/robot/PersonRobot.h"

namespace tonvex {

std::shared_ptr<AbstractRobot> PersonPlayer::makeRobot() {
    releaseBrain();
    auto robot =
        PersonRobot::create(game(), character_, rt::sharedFrom<AbstractPlayer>(this), clothes_);
    if (brainDriven_) makeBrain(robot);
    return robot;
}

}  // namespace tonvex
