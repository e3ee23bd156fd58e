#pragma once
#include "art/style/Palette.h"

namespace rt {
class Graphics;
}

namespace art {

// The sheep of the board, "sheep1" to "sheep3" (white, cream and black fleece): a clip whose
// child "sheep" is the animation. Frames 1 to 24 graze, hop and puff away in a cloud and then
// jump to the last frame; from the label "dead" on the sheep spins down into a hole; the
// last frame is empty, the end of either cycle. Registered at a 30 x 30 cell's top-left.
class SheepArt {
public:
    static constexpr int GRAZE_FRAMES = 24;
    static constexpr int DEAD_FRAME = 25;
    static constexpr int TOTAL_FRAMES = 37;

    static void registerSymbols();
    // One sheep at the cell's centre, `lift` pixels up, head down by `graze` (0..1), scaled
    // and turned about its middle; `fade` the opacity of the puff cloud over it.
    static void paint(rt::Graphics& g, int look, double lift, double graze, double scale,
                      double turn, double fade);
};

}  // namespace art
