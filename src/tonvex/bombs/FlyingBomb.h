#pragma once
#include <memory>
#include <string>

#include "tonvex/bombs/Bomb.h"

namespace tonvex {

// A shot fired from its owner's cell along the owner's facing: a bomb that never stands in a
// cell and has no fuse. Each frame it moves into the bomb layer of its row and on by its speed;
// it stops when its mover bumps into a box, bomb, switch or cart, or when it touches robots
// other than its owner, each of which is hit. What the stop does is the subclass's blast().
class FlyingBomb : public Bomb {
public:
    FlyingBomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> owner);

    // A shot of class T from the owner's centre cell, flying along its facing at `speed`.
    template <class T>
    static std::shared_ptr<T> fire(const std::shared_ptr<Game>& game,
                                   const std::shared_ptr<AbstractRobot>& owner, int speed) {
        auto shot = std::make_shared<T>(game, owner);
        shot->launch(speed);
        return shot;
    }

    void init(int x, int y) override;
    void setBombPow() override { _bombPow = 1; }
    void setMapInfo() override {}
    void creatMc() override;
    void blastMode() override;
    void dispose() override;
    // The facing the shot was fired along.
    const std::string& facing() const { return facing_; }

protected:
    // The cell next to the shot's centre cell along its flight.
    CellPos cellAhead() const;
    // The end of the flight: the sound, blast(), and out of the bomb list, the owner's live
    // bombs and its own steps.
    void stop();
    // A blast() that hits what lies in the cell ahead and leaves the empty container in the
    // blast list for 16 frames (fadeEnded()).
    void blastAhead();
    void fadeEnded();

private:
    void launch(int speed);
    void contact();

    std::string facing_;
};

}  // namespace tonvex
