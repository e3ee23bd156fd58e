#pragma once

namespace art {

// "bomb0": the bomb on its cell, registered at the cell's top-left. A dark glossy ball with a
// lit fuse whose spark flickers faster and whose ball throbs harder as the fuse burns down; it
// plays freely and, once the fuse should have gone off, keeps looping its last, fastest beat
// (a kicked bomb holds its fuse). Frames 1 to 4 are the first frames of the burn, so a bomb
// stopped on one of them shows the freshly lit bomb.
class BombArt {
public:
    static constexpr const char* NAME = "bomb0";
    static constexpr int FUSE_FRAMES = 64;
    static constexpr int LOOP_START = 57;

    static void registerSymbols();
};

}  // namespace art
