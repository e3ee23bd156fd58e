#pragma once
#include <string>
#include <vector>

namespace tonvex {

// The art symbols and sounds that play makes by name (the board, its hazards and worlds, the
// robots, bombs and items, the in-game displays, the game music). Play swallows a missing one
// (an empty clip, a silent sound) with a log line at the moment it is needed; check() finds
// them all at start-up instead.
class PlayAssets {
public:
    static std::vector<std::string> artNames();
    static std::vector<std::string> soundNames();
    // Logs each name the art or sound library lacks and returns them, art first.
    static std::vector<std::string> check();

    PlayAssets() = delete;
};

}  // namespace tonvex
