#pragma once

namespace art {

// "brickExp": a box or an item bursting, registered at its cell's top-left. A flash, a puff of
// dust and splinters flung out and falling; on frame SOUND_FRAME a ring of sparkles goes off
// with the sound "fireworkExp". The clip plays once: the code stops it on its last frame, where
// only a wisp of dust remains, and the break lasts as long as the clip.
class BreakArt {
public:
    static constexpr const char* NAME = "brickExp";
    static constexpr int FRAMES = 14;
    static constexpr int SOUND_FRAME = 10;
    static constexpr const char* SOUND = "fireworkExp";

    static void registerSymbols();
};

}  // namespace art
