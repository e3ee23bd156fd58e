#pragma once
#include <memory>

#include "runtime/geom/Point.h"
#include "tonvex/bombs/AbstractBomb.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

class LaserGunProp;
class LaserPlayCommandChain;

// One shot of the laser gun: its beam pieces lie in its container, put on top of the owner's
// container at the gun point. The trace runs once, from the owner's cell through every open cell or
// cell with a robot, and stops at the first box, bomb or cart; everything on the way is hit at that
// moment.
class Laser : public AbstractBomb {
public:
    static constexpr const char* BEAM_ART = "laserCartoon";
    static constexpr int START_WIDTH = 6;
    // Runs of the end command before the beam goes.
    static constexpr int SHOW_RUNS = 10;

    Laser(const std::shared_ptr<Game>& game, const std::shared_ptr<LaserGunProp>& gun);
    // The shot of the gun's current charge: container placed, trace queued, sound played.
    static std::shared_ptr<Laser> create(const std::shared_ptr<Game>& game,
                                         const std::shared_ptr<LaserGunProp>& gun);

    std::shared_ptr<LaserGunProp> lasergun() const { return gun_.lock(); }
    int startWid() const { return START_WIDTH; }
    const rt::Point& direct() const { return direct_; }
    // The gun point in board pixels.
    const rt::Point& boardPos() const { return boardPos_; }

    // Draws the beam and hits what it crosses (the trace command's one run).
    void trace();
    // The beam's pieces: start, middle (stretched to `length`, 0 for none) and end.
    const std::shared_ptr<rt::MovieClip>& middlePiece() const { return middle_; }
    const std::shared_ptr<rt::MovieClip>& endPiece() const { return end_; }
    // Takes the beam off the display.
    void removeBeam();
    // Forgets the owner, the run and the board.
    void deleFire();
    void shootRobot(int, int) {}

private:
    std::shared_ptr<rt::MovieClip> piece(int frame, double along);

    std::weak_ptr<LaserGunProp> gun_;
    rt::Point direct_;
    rt::Point boardPos_;
    std::shared_ptr<rt::MovieClip> middle_;
    std::shared_ptr<rt::MovieClip> end_;
};

}  // namespace tonvex
