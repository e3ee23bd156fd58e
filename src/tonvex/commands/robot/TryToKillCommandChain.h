#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class AbstractRobot;
class Map;

// The single hit rule, run once when made: a ride absorbs the hit first, then a shield, and
// only a robot with neither is knocked out. Outside race mode a robot that is protected or
// already knocked out is not affected. It credits nobody; the damage source does that first.
class TryToKillCommandChain : public AbstractCommand {
public:
    static constexpr const char* NAME = "TryToKillCommand";
    static constexpr int PROTECTION_FRAMES = 80;

    explicit TryToKillCommandChain(std::shared_ptr<AbstractRobot> robot);

    // A hit dealt by `striker` (which may be null or out of play): a victim that is hittable
    // and not knocked out first credits the striker with a knock-out when it has neither ride
    // nor shield, then takes the hit rule.
    static void hitBy(const std::shared_ptr<AbstractRobot>& striker,
                      const std::shared_ptr<AbstractRobot>& victim);
    // The same for every robot standing in the cell but the striker; the cell's list is copied
    // first, since a hit changes it. Nothing off the board.
    static void hitCell(const std::shared_ptr<AbstractRobot>& striker, const Map& board, int x,
                        int y);
    std::string name() const override { return NAME; }
    void execute() override;

private:
    void raceHit(AbstractRobot& robot);
    // The shield worn takes the hit and the robot blinks; false when it wears none.
    bool useShield(AbstractRobot& robot);

    std::shared_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
