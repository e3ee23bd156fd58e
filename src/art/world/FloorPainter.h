#pragma once
#include "art/world/WorldLook.h"

namespace rt {
class Graphics;
}

namespace art {

// The floor of each world, drawn over the whole area the game cuts from the background symbol
// (x 0..540, y -30..510): cell (c, r) of the board has its top-left at (30c, 30r - 30). Each
// world has its own pattern, kept low in contrast so robots, bombs and items read on it, and
// laid on the cell grid so the cells can be told apart.
class FloorPainter {
public:
    static constexpr double LEFT = 0, TOP = -30, SIZE = 540, CELL = 30;
    static constexpr int CELLS = 18;  // cells across and down the area

    static void paint(rt::Graphics& g, WorldLook::Id world);
    // The plain floor piece of a tile that has no picture of its own: a bolted steel plate
    // set into the floor of a 30 x 30 cell registered at its top-left.
    static void paintPlate(rt::Graphics& g);
};

}  // namespace art
