#pragma once
#include <memory>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tonvex/bombs/JetBomb.h"

namespace tonvex {

class WaterGunProp;

// The reach of the water gun's jet: as long as its spray art has grown along the shooter's
// facing (up to five cells), truncated to whole cells for the tip. Each frame it pushes the
// other robots in the jet's rectangle away from the shooter, and hits what lies at the tip.
class WaterBomb : public JetBomb {
public:
    static constexpr int FIRE_LENGTH = 5;

    WaterBomb(const std::shared_ptr<Game>& game, const std::shared_ptr<WaterGunProp>& gun);

    // One frame of the jet; nothing once the gun has been taken away.
    void shootFire();

    // The tip cell.
    int xGrid() const override;
    int yGrid() const override;
    // The spray clip's position in board pixels.
    rt::Point position() const;
    // The rectangle the jet covers, in board pixels.
    rt::Rectangle jetRect() const;

private:
    void push();
    // Pushes one robot along the jet, away from the shooter; pushed onto a black hole it falls
    // in and the shooter scores a knock-out.
    // `turnsAway`: a robot, which falls facing away from the push; a sheep does not.
    void pushRobot(const std::shared_ptr<AbstractRobot>& robot, bool turnsAway);
    static bool covers(const rt::Rectangle& jet, const AbstractRobot& robot);
};

}  // namespace tonvex
