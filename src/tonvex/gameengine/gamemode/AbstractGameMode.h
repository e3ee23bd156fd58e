#pragma once
#include <memory>
#include <string>

#include "tonvex/gameengine/gamemode/IGameMode.h"

namespace tonvex {

class AbstractPlayer;
class Game;

// The level-end frame the modes share: the first of win, lose and time-up decides the level,
// stops the run, plays its end animation, and when that has ended scores the humans, asks for
// the result screen with its code (1 next level, 2 last level won, 3 retry, 4 no lives left)
// and takes the level down.
class AbstractGameMode : public IGameMode, public std::enable_shared_from_this<AbstractGameMode> {
public:
    // `element` names the mode's element of the game-data file.
    AbstractGameMode(const std::shared_ptr<Game>& game, std::string element);

    void init() override;
    void reInit() override;
    void timeOut() override;
    void lose() override;
    void win() override;
    void end() override;
    void countScore(bool won) override;
    void dispose() override;
    int answerTimeFor(const std::string& difficulty) const override;

    bool gameEnded = false;

    // The mode's count of a player for the time-up compare and the mode points.
    virtual int count(const AbstractPlayer& player) const = 0;
    // Mode points per counted unit.
    virtual int unitPoint() const = 0;
    // A player's mode points at the level end: its count times the unit.
    virtual int modePoints(const AbstractPlayer& player) const {
        return count(player) * unitPoint();
    }

    // The mode's controller by mode identifier; arcade for one without its own.
    static std::shared_ptr<AbstractGameMode> create(const std::string& mode,
                                                    const std::shared_ptr<Game>& game);

protected:
    std::shared_ptr<Game> game() const { return game_.lock(); }
    // Copies the element's values into the run; `withTextCol` also the flashing threshold.
    void readValues(bool withTextCol);
    // Fills the level's item list: the element's list for the stage, unless a mode has its own.
    virtual void initMap();
    // Stops the run, switches the music and starts the end animation with `handler`.
    void finish(bool completeMusic, const char* cartoon, void (AbstractGameMode::*handler)());
    void winHandler();
    void loseHandler();
    void judgeHandler();
    void score(int code);
    // The level-win bonus of the settings' difficulty.
    static int diffPoint();

    std::weak_ptr<Game> game_;
    std::string element_;
};

}  // namespace tonvex
