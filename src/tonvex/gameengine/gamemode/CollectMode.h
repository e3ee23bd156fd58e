#pragma once
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

namespace tonvex {

// Knocked-out robots come back; a player's count is the coins its robot carries.
class CollectMode : public AbstractGameMode {
public:
    explicit CollectMode(const std::shared_ptr<Game>& game)
        : AbstractGameMode(game, "CollectMode") {}
    int count(const AbstractPlayer& player) const override;
    int unitPoint() const override { return 100; }
};

}  // namespace tonvex
