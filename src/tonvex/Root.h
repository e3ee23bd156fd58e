#pragma once

namespace tonvex {

// Build constants of the game movie that the board, the robots and the game-data reader read.
class Root {
public:
    static constexpr int GAME_FRAMERATE = 30;
    // Read the game data from "tonvex_4.xml" next to the program instead of the embedded copy.
    static constexpr bool __loadXML__ = false;
    // Debug build: computer players show their target, robots their captions.
    static constexpr bool __debug__ = false;
};

}  // namespace tonvex
