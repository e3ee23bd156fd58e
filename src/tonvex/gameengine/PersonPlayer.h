#pragma once
#include "tonvex/gameengine/AbstractPlayer.h"

namespace tonvex {

// A human player, steered from the keyboard or the touch buttons.
class PersonPlayer : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;

protected:
    std::shared_ptr<AbstractRobot> makeRobot() override;
};

}  // namespace tonvex
