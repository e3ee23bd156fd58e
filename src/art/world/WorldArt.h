#pragma once
#include <memory>

namespace rt {
class Timeline;
}

namespace art {

// The worlds' floors in the art library: the backgrounds "BackGround_<World>", one for each
// world, and "_brick", the floor-piece clip of the floor tiles: the plain plate of a tile
// without a picture of its own on every frame but these: 36 to 39 jump tables (the animation
// is the first child of the frame's first child), 60 to 63 straight and 64 to 71 corner water
// slides (the animated water is the frame's first child), 97 the base check point and 98 to 101
// those of robots 0 to 3, 102 the slide switch (its first child is the flip), 103 a black hole.
class WorldArt {
public:
    static constexpr const char* BRICK = "_brick";
    static constexpr int JUMP_TABLE_FIRST = 36;
    static constexpr int WATER_SLIDE_FIRST = 60;
    static constexpr int CHECK_POINT_FIRST = 97;
    static constexpr int SWITCH = 102;
    static constexpr int BLACK_HOLE = 103;
    static constexpr int BRICK_FRAMES = 103;
    static constexpr int WATER_FRAMES = 12;

    static void registerSymbols();

private:
    static std::shared_ptr<const rt::Timeline> brickTimeline();
};

}  // namespace art
