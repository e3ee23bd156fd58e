#pragma once
#include "art/blocks/BlockArt.h"

namespace rt {
class Graphics;
}

namespace art {

// The breakable boxes of "_brick2", one look per world in the world's box colour: flower pots
// and mushrooms in the garden, gifts at the wedding, sports gear on the court, ore crates in the
// cavern, urns in Egypt, crates and barrels in the restaurant. Each stands on its 30 x 30 cell
// from the top-left, on a soft shadow, clearly smaller than a wall.
class BoxPainter {
public:
    static void paint(rt::Graphics& g, BlockArt::World world, int variant);
};

}  // namespace art
