#pragma once
#include "tonvex/bombs/AbstractBomb.h"

namespace tonvex {

// A bomb lying in a board cell's bomb entry.
class Bomb : public AbstractBomb {
public:
    using AbstractBomb::AbstractBomb;

    // Arm length in cells.
    int bombPow() const { return _bombPow; }
    void bombPow(int cells) { _bombPow = cells; }

    // Puts the bomb on another cell (cell, position, display row); the board has moved its entry.
    // The new cell becomes the registered one.
    virtual void moveBombPos(int x, int y);

    int registeredX() const { return _xGrid; }
    int registeredY() const { return _yGrid; }

protected:
    int _bombPow = 1;
};

using BombPtr = std::shared_ptr<Bomb>;

}  // namespace tonvex
