#pragma once
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

namespace tonvex {

// Last side standing: a knocked-out robot stays out for the level; computer robots attack only
// human ones; the humans keep the points gathered during the level.
class ArcadeMode : public AbstractGameMode {
public:
    explicit ArcadeMode(const std::shared_ptr<Game>& game) : AbstractGameMode(game, "ArcadeMode") {}

    void init() override;
    void timeOut() override;
    void lose() override;
    void win() override;
    void end() override;
    void countScore(bool won) override;

    int count(const AbstractPlayer& player) const override;
    int unitPoint() const override { return 0; }

private:
    // Robots in play: humans, computers.
    std::pair<int, int> sides() const;
};

}  // namespace tonvex
