#pragma once
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

namespace tonvex {

// Knocked-out robots come back; a player's count is the cells painted in its colour.
class PaintingMode : public AbstractGameMode {
public:
    explicit PaintingMode(const std::shared_ptr<Game>& game)
        : AbstractGameMode(game, "PaintingMode") {}
    int count(const AbstractPlayer& player) const override;
    int unitPoint() const override { return 20; }
};

}  // namespace tonvex
