#pragma once
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

namespace tonvex {

// The race: every robot rides its stage's race ride and cannot bomb; a player's in-level
// count is the check points it has passed. A knocked-out robot is replaced by a new one at its
// start cell until the level is decided. At a time-up the knock-outs decide, and the mode
// points count both.
class SpeedMode : public AbstractGameMode {
public:
    static constexpr int CHECK_POINT_POINT = 1000;

    explicit SpeedMode(const std::shared_ptr<Game>& game) : AbstractGameMode(game, "SpeedMode") {}
    void end() override;
    int count(const AbstractPlayer& player) const override;
    int unitPoint() const override { return 100; }
    int modePoints(const AbstractPlayer& player) const override;

protected:
    void initMap() override;
};

}  // namespace tonvex
