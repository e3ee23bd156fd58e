#pragma once
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

namespace tonvex {

// Knocked-out robots come back; a player's count is the knock-outs scored.
class KillMode : public AbstractGameMode {
public:
    explicit KillMode(const std::shared_ptr<Game>& game) : AbstractGameMode(game, "KillMode") {}
    int count(const AbstractPlayer& player) const override;
    int unitPoint() const override { return 50; }
};

}  // namespace tonvex
