#pragma once
#include "tonvex/bombs/Bomb.h"

namespace tonvex {

// The grenade's blast: a power-1 bomb laid on the target cell and set off at once by its
// thrower (blast() right after create()); it has no fuse and is not one of the thrower's bombs.
//
// A bomb already lying on the target cell keeps its cell entry, so the blast sets it off
// instead of taking its place.
class GrenadeBomb : public Bomb {
public:
    GrenadeBomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> thrower, int x,
                int y);

    static std::shared_ptr<GrenadeBomb> create(const std::shared_ptr<Game>& game,
                                               const std::shared_ptr<AbstractRobot>& thrower, int x,
                                               int y);

    void setBombPow() override { _bombPow = 1; }
    void setBombPosition(int x, int y) override;
    void setMapInfo() override;
    void blastMode() override { _engineArr.clear(); }
    void addBombSound() override;
    void blast() override;

private:
    CellPos target_;
};

}  // namespace tonvex
