#pragma once
#include <string>

#include "tonvex/gameengine/GameEngine.h"

namespace tonvex {

// What the run and the players ask of a level's status panel, slot by slot (slots 0 to 3). The
// panel class registers itself under GAME_INTERFACE with (UI container, run, sound manager); a
// build without it plays without a panel.
class IGameInterFace {
public:
    static constexpr const char* GAME_INTERFACE = "korvan.tonvex4.gameengine.GameInterFace";

    virtual ~IGameInterFace() = default;
    virtual void currentLevel(int level) = 0;
    virtual void time(const std::string& text) = 0;
    virtual void lifeData(int slot, int v) = 0;
    virtual void bombData(int slot, int v) = 0;
    virtual void powerData(int slot, int v) = 0;
    virtual void speedData(int slot, double velocity) = 0;
    virtual void scoreData(int slot, int v) = 0;
    // The slot's count flashing step, put into the scheduler's tween list by its player; the
    // same handler (same identity) for every call with one slot.
    virtual GameEngine::Handler setTextCol(int slot) = 0;
    virtual void defaultTextCol(int slot) = 0;
    // The slot's portrait goes to its "out" frame.
    virtual void showOut(int slot) = 0;
    // The clock's "timeCountDown" and "overTimeCountDown", dispatched on the panel.
    virtual void timeCountDown() = 0;
    virtual void overTimeCountDown() = 0;
    virtual void pauseSet() = 0;
    virtual void disablePauseButton() = 0;
    // Idempotent; safe inside the panel's own handlers.
    virtual void destroy() = 0;
};

}  // namespace tonvex
