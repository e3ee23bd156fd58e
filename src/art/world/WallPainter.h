#pragma once
#include "art/world/WorldLook.h"

namespace rt {
class Graphics;
}

namespace art {

// The fixed blocks of the worlds, in the coordinates of a 30 x 30 cell registered at its
// top-left: each stands as a raised block, its top face from y = TOP to FACE and its darker
// front face from FACE to the cell's bottom; only the top face reaches above the cell, over
// the row behind it. Walls are massive materials (brick, padding, marble, hedge and stone, rock,
// sandstone), so they never read as the breakable boxes.
class WallPainter {
public:
    static constexpr double TOP = -4, FACE = 21, BOTTOM = 30;

    // Wall variant 1 .. the world's wall count (a variant out of range draws variant 1).
    static void paintWall(rt::Graphics& g, WorldLook::Id world, int variant);
    // The world's centre block (also the frame of the hidden blockers).
    static void paintCentre(rt::Graphics& g, WorldLook::Id world);
    // The two faces of a block: the base every block of the worlds is built on.
    static void paintSlab(rt::Graphics& g, Palette::Rgb top, Palette::Rgb face,
                          Palette::Rgb outline);
};

}  // namespace art
