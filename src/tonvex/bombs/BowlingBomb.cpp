/*
 * Rolls the shot one move per run, then hits the items and robots of its current cell, and stops
 * only after the mover has bumped into something.
 */
#include "tonvex/bombs/BowlingBomb.h"

#include "tonvex/gameengine/HitMove.h"

namespace tonvex {

void BowlingBomb::blastMode() {
    _engineArr = {Step(this, &Bomb::shootFunc), Step(this, &BowlingBomb::roll)};
}

void BowlingBomb::roll() {
    auto hold = strongRef();
    changeBombDirection();
    const int x = xGrid(), y = yGrid();
    hitItem(x, y);
    hitRobotUnderPoint(x, y, hitself);
    if (_hitMove && _hitMove->hasHit) stop();
}

}  // namespace tonvex
