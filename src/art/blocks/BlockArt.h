#pragma once
#include <array>

#include "art/style/Palette.h"

namespace art {

// "_brick2": every block picture of every world, one frame each, registered at the cell's
// top-left; each instance is stopped on one frame. Each world owns 24 frames from its first
// frame: its wall variants first, then its breakable boxes, its centre block on the 24th; the
// court's conveyors take frames 61 to 64 (left, up, right, down). BoxPainter draws the boxes,
// BlockFrames the walls, centre blocks and conveyors; frames no world uses stay empty.
class BlockArt {
public:
    static constexpr const char* NAME = "_brick2";
    static constexpr int FRAMES = 144;
    static constexpr int FRAMES_PER_WORLD = 24;
    static constexpr int CONVEYOR_FIRST = 61;

    enum class World { Mysterious, Wedding, Basketball, Cavern, Egypt, Restaurant };
    struct Range {
        World world;
        int beginNum;
        int walls;
        int boxes;
    };
    static const std::array<Range, 6>& ranges();
    static const Palette::World& paletteOf(World world);

    // What one frame shows; `variant` counts from 0 within its kind (the conveyors: 0 left,
    // 1 up, 2 right, 3 down).
    struct Picture {
        enum class Kind { Empty, Wall, Box, Centre, Conveyor } kind = Kind::Empty;
        World world = World::Mysterious;
        int variant = 0;
    };
    static Picture pictureOn(int frame);

    static void registerSymbols();
};

}  // namespace art
