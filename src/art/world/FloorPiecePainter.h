#pragma once
#include "art/style/Palette.h"

namespace rt {
class Graphics;
}

namespace art {

// The water-park and race floor pieces of "_brick", each a 30 x 30 cell registered at its
// top-left: a water slide (straight, flowing to the right; corner, flowing in from the right
// and out at the bottom; the tile turns and mirrors them), a jump table pointing right, a
// slide switch, a black hole and race check points. `phase` in [0, 1) is the animation's
// position in its loop.
class FloorPiecePainter {
public:
    static void slideStraight(rt::Graphics& g, double phase);
    static void slideCorner(rt::Graphics& g, double phase);
    static void jumpTable(rt::Graphics& g, double phase);
    // The lever leaning from one side (swing -1) to the other (+1).
    static void slideSwitch(rt::Graphics& g, double swing);
    static void blackHole(rt::Graphics& g);
    // `owner` -1 for the base check point, else the robot character whose colour it carries.
    static void checkPoint(rt::Graphics& g, int owner);
};

}  // namespace art
