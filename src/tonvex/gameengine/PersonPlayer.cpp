#include "tonvex/gameengine/PersonPlayer.h"

#include "tonvex/gameengine/robot/PersonRobot.h"

namespace tonvex {

std::shared_ptr<AbstractRobot> PersonPlayer::makeRobot() {
    return PersonRobot::create(game(), character_, rt::sharedFrom<AbstractPlayer>(this), clothes_);
}

}  // namespace tonvex
