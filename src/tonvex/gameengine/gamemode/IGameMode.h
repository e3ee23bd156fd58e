#pragma once
#include <string>

namespace tonvex {

// The rules of a run's levels: what a knock-out's end, the clock's end, a win and a loss lead to.
class IGameMode {
public:
    virtual ~IGameMode() = default;
    // Once, when the run is made: the mode's values into the run, the item table.
    virtual void init() = 0;
    virtual void timeOut() = 0;
    // Every later level: the item table afresh.
    virtual void reInit() = 0;
    virtual void lose() = 0;
    virtual void countScore(bool won) = 0;
    // A knocked-out robot's death sequence has ended; the run's deadRobotPlayer is its player.
    virtual void end() = 0;
    virtual void win() = 0;
    virtual void dispose() = 0;
    // The brains' answer time on a difficulty, from the mode's game data.
    virtual int answerTimeFor(const std::string& difficulty) const = 0;
};

}  // namespace tonvex
