#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/HeadlessRuntime.h"

namespace rt {
class BitmapData;
class Sprite;
}  // namespace rt

namespace tonvex {

class Game;
class UIManager;

// One game run without a window, for the development and measuring tools: the real screen
// manager, board, robots, status panel, pause screen and end animations on a headless runtime.
// The result screens are stand-ins that note their score code; a code 1 (next level) or 3
// (retry) carries the run on, any other ends it. Only one may exist at a time (it owns the
// headless runtime).
class SimRun {
public:
    struct Settings {
        std::string mode = "arcade";
        std::string stage = "Cavern";
        std::string difficulty = "normal";
        int players = 1;
        int enemies = 3;
        int levels = 1;
        unsigned seed = 1;
        // The computer-player brain's difficulty for the human robots; empty: keys drive them.
        std::string humanBrain;
        // A grid (the layout codes of the world grids) played instead of the world's three
        // layouts; empty: the world's own.
        std::vector<std::string> layoutRows;
        // The grid's own codes and their markers.
        std::map<char, std::string> layoutLegend;
        // Without the synthesised sounds (effects and music are then skipped with a log line):
        // for many short runs, where making the music would take longer than the runs.
        bool sounds = true;
    };

    // Sets the next-game settings and starts the run: its first level is building afterwards.
    explicit SimRun(const Settings& settings);
    ~SimRun();
    SimRun(const SimRun&) = delete;
    SimRun& operator=(const SimRun&) = delete;

    // One frame (due timers, then the stage's tick), then the score code it brought, if any.
    // False once the run has ended (it then steps no more).
    bool step();
    // The stage as the window would show this frame.
    const rt::BitmapData& draw(double scale = 1);

    // A key as the keyboard sends it; every key held is let go when a level ends.
    void keyDown(int code);
    void keyUp(int code);
    // Player 0's or 1's keys in this run: up, down, left, right, bomb.
    std::array<int, 5> playerKeys(int player) const;

    headless::HeadlessRuntime& runtime() { return runtime_; }
    const std::shared_ptr<Game>& game() const { return game_; }
    const std::vector<int>& codes() const { return codes_; }
    int frames() const { return frames_; }
    // Levels the clock ended.
    int timeUps() const { return timeUps_; }
    bool ended() const { return ended_; }

private:
    headless::HeadlessRuntime runtime_;
    Settings settings_;
    std::shared_ptr<rt::Sprite> mainMc_;
    std::shared_ptr<UIManager> manager_;
    std::shared_ptr<Game> game_;
    std::vector<int> codes_;
    std::size_t handled_ = 0;
    std::set<int> held_;
    int frames_ = 0;
    int timeUps_ = 0;
    bool ended_ = false;
};

}  // namespace tonvex
