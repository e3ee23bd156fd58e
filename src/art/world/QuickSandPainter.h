#pragma once

namespace rt {
class Graphics;
}

namespace art {

// A quicksand pit of Egypt in a 30 x 30 cell registered at its top-left: a sunken funnel of
// sand whose spiral turns round a dark eye, ringed by stones in the pit's colour (1 teal,
// 2 purple) so a player can tell which two pits are partners.
class QuickSandPainter {
public:
    static constexpr int PHASES = 24;  // pictures of one turn of the loop

    static void paint(rt::Graphics& g, int colour, int phase);
};

}  // namespace art
