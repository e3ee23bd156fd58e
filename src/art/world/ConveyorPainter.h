#pragma once

namespace rt {
class Graphics;
}

namespace art {

// The court's conveyor tile, a flat floor piece in a 30 x 30 cell registered at its top-left,
// drawn running to the right (the clip turns it for the other directions): a steel frame,
// rollers at both ends and a dark belt whose orange chevrons travel along it.
class ConveyorPainter {
public:
    static constexpr int PHASES = 5;  // pictures of one loop of the moving belt

    static void paint(rt::Graphics& g, int phase);
};

}  // namespace art
