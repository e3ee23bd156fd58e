#pragma once

namespace rt {
class Graphics;
}

namespace art {

// The cavern's lava vent in a 30 x 30 cell registered at its top-left, one picture per frame
// of its clip: a crusted crater at rest (1), glowing, bubbling and shaking as the eruption
// nears (2..33), a fountain of lava over a pool that floods the cell (34..77, the frames that
// strike the cell), then the lava sinking back and cooling under smoke (78..TOTAL).
class LavaVentPainter {
public:
    static constexpr int TOTAL = 90;
    static constexpr int ERUPTION_FIRST = 34, ERUPTION_LAST = 77;

    static void paint(rt::Graphics& g, int frame);
};

}  // namespace art
