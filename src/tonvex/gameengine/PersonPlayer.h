#pragma once
#include "tonvex/gameengine/AbstractPlayer.h"

namespace tonvex {

// A human player, steered from the keyboard or the touch buttons; or, brain-driven, by a
// computer-player brain on the player's answer time and item classes (self-play).
class PersonPlayer : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;

    // Takes effect from the next robot made.
    void brainDriven(bool on) { brainDriven_ = on; }
    bool brainDriven() const { return brainDriven_; }

protected:
    std::shared_ptr<AbstractRobot> makeRobot() override;

private:
    bool brainDriven_ = false;
};

}  // namespace tonvex
