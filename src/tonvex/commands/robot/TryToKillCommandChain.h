#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class AbstractRobot;

// The single hit rule, run once when made: a ride absorbs the hit first, then a shield, and
// only a robot with neither is knocked out. Outside race mode a robot that is protected or
// already knocked out is not affected. It credits nobody; the damage source does that first.
class TryToKillCommandChain : public AbstractCommand {
public:
    static constexpr const char* NAME = "TryToKillCommand";
    static constexpr int PROTECTION_FRAMES = 80;

    explicit TryToKillCommandChain(std::shared_ptr<AbstractRobot> robot);
    std::string name() const override { return NAME; }
    void execute() override;

private:
    void raceHit(AbstractRobot& robot);
    // The shield worn takes the hit and the robot blinks; false when it wears none.
    bool useShield(AbstractRobot& robot);

    std::shared_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
