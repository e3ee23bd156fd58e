#pragma once
#include <memory>

#include "tonvex/gameengine/AbstractPlayer.h"

namespace tonvex {

// A computer player: each robot it makes gets a new brain, which stops while the robot is out,
// starts again when it comes back and is released before the robot goes.
class AIPlayer : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;

protected:
    std::shared_ptr<AbstractRobot> makeRobot() override;
};

}  // namespace tonvex
