#pragma once

namespace art {

// "exp0": the pieces of a blast, one clip whose frames are the pieces: 1 the centre, then a
// middle piece and an end piece for each arm: 2 and 3 up, 4 and 5 right, 6 and 7 left, 8 and 9
// down. Every piece covers one cell from the cell's top-left and holds a burning flame that
// flares up, flickers with tongues running outwards, and dies down over BURN_FRAMES frames.
// The pieces of one arm line up seamlessly, and the arms join the centre's fireball.
class FlameArt {
public:
    static constexpr const char* NAME = "exp0";
    static constexpr int PIECES = 9;
    static constexpr int BURN_FRAMES = 17;

    static void registerSymbols();
};

}  // namespace art
