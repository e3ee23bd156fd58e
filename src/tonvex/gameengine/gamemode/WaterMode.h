#pragma once
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

namespace tonvex {

// Every robot sprays a water gun that never runs out; knocked-out robots come back, and a
// player's count is the robots it made fall. The item list is fixed whatever the stage.
class WaterMode : public AbstractGameMode {
public:
    explicit WaterMode(const std::shared_ptr<Game>& game) : AbstractGameMode(game, "WaterMode") {}
    int count(const AbstractPlayer& player) const override;
    int unitPoint() const override { return 100; }

protected:
    void initMap() override;
};

}  // namespace tonvex
