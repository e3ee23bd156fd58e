#include "tonvex/bombs/Bomb.h"

#include "tonvex/TonvexConst.h"

namespace tonvex {

void Bomb::moveBombPos(int x, int y) {
    _xGrid = x;
    _yGrid = y;
    xPos(x * TonvexConst::GRID_WIDTH);
    yPos(y * TonvexConst::GRID_WIDTH);
    resetDisplay();
}

}  // namespace tonvex
