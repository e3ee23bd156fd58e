#pragma once
#include <memory>
#include <optional>

#include "tonvex/AbstractMoveObject.h"
#include "tonvex/CellPos.h"

namespace tonvex {

class AbstractRobot;

// Base of every bomb and shot. All damage of bombs and weapons goes through its three hit
// operations: the contents of a cell, the robots standing in a cell, and one robot.
//
// The owner is held strongly: a robot removed from play stays a released record (no player,
// controller or model), which is exactly what the scoring tests look at.
class AbstractBomb : public AbstractMoveObject {
public:
    AbstractBomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> owner);

    // The cell's item destroyed, its bomb set off, its breakable box broken (owner scores).
    // Nothing off the board or on the last cell hit.
    void hitItem(int x, int y);
    const std::shared_ptr<AbstractRobot>& robot() const { return robot_; }
    void robot(std::shared_ptr<AbstractRobot> owner) { robot_ = std::move(owner); }
    // Every robot registered in the cell; the owner only with `withOwner`, through its own
    // player's self-hit handler.
    void hitRobotUnderPoint(int x, int y, bool withOwner = true);
    // One hit on a hittable robot that is not knocked out; the owner scores for a robot with
    // neither ride nor shield.
    void hitRobot(const std::shared_ptr<AbstractRobot>& victim);

    bool destroyProp = true;
    bool destroyBomb = true;
    bool destroyBox = true;
    bool turnSlide = true;

protected:
    std::shared_ptr<AbstractRobot> robot_;
    std::optional<CellPos> lastHit_;
};

using AbstractBombPtr = std::shared_ptr<AbstractBomb>;

}  // namespace tonvex
