#pragma once
#include <memory>

#include "tonvex/gameengine/AbstractPlayer.h"

namespace tonvex {

class FSMAIControl;

// A computer player; its brain follows its robot.
class AIPlayer : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;

    std::shared_ptr<FSMAIControl> fsmAIController;

protected:
    std::shared_ptr<AbstractRobot> makeRobot() override;
};

}  // namespace tonvex
