#include "tonvex/gameengine/AIPlayer.h"

#include "tonvex/gameengine/robot/AIRobot.h"

namespace tonvex {

std::shared_ptr<AbstractRobot> AIPlayer::makeRobot() {
    return AIRobot::create(game(), character_, rt::sharedFrom<AbstractPlayer>(this), clothes_);
}

}  // namespace tonvex
