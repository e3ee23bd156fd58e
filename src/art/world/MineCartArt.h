#pragma once

namespace rt {
class Graphics;
}

namespace art {

// "tramcar", the mine cart, seen from above in a 30 x 30 cell registered at its top-left:
// frames 1 right, 2 up, 7 down, 8 left, and the turns 3 right-and-up, 4 left-and-up,
// 5 left-and-down, 6 right-and-down. One drawing, pointing right, turned per frame.
class MineCartArt {
public:
    static constexpr const char* NAME = "tramcar";
    static constexpr int FRAMES = 8;

    static void registerSymbols();
    static void paint(rt::Graphics& g);
};

}  // namespace art
