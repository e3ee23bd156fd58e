#pragma once
#include <memory>

#include "tonvex/gameengine/AbstractPlayer.h"

namespace tonvex {

class FSMAIControl;

// A computer player: each robot it makes gets a new brain, which stops while the robot is out,
// starts again when it comes back and is released before the robot goes.
class AIPlayer : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;
    ~AIPlayer() override;

    void robotDead() override;
    void robotRelive() override;
    void deleteRobot() override;

    std::shared_ptr<FSMAIControl> fsmAIController;

protected:
    std::shared_ptr<AbstractRobot> makeRobot() override;

private:
    void releaseBrain();
};

}  // namespace tonvex
