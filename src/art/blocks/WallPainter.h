#pragma once
#include "art/blocks/BlockArt.h"

namespace rt {
class Graphics;
}

namespace art {

// The solid pictures of "_brick2": each world's wall variants and centre block, and the court's
// conveyor tiles, each filling its 30 x 30 cell from the top-left.
class WallPainter {
public:
    static void paintWall(rt::Graphics& g, BlockArt::World world, int variant);
    static void paintCentre(rt::Graphics& g, BlockArt::World world);
    // direction: 0 left, 1 up, 2 right, 3 down.
    static void paintConveyor(rt::Graphics& g, int direction);
};

}  // namespace art
