#pragma once

namespace tonvex {

// Difficulty identifiers; also the attribute names of per-difficulty game-data values.
class Difficulty {
public:
    static constexpr const char* EASY = "easy";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* HARD = "hard";

    Difficulty() = delete;
};

}  // namespace tonvex
