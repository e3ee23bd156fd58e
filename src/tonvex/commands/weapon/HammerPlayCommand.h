#pragma once
#include <memory>
#include <string>

#include "tonvex/CellPos.h"
#include "tonvex/commands/AbstractCommand.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

class AbstractRobot;
class AbstractWeapon;
class Map;

// One hammer swing, run once per frame in the holder's in-engine chain: it waits for the play
// clip's next-to-last frame, then strikes the cell ahead (a breakable box breaks, a bomb goes
// off, an item is destroyed) and hits the robots of the own cell and of that cell. Then the
// use ends.
//
// The weapon, holder, facing, board and clip are read from the weapon at every run; dispose()
// forgets them and takes the command out of its chain.
class HammerPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "HammerPlayCommand";

    explicit HammerPlayCommand(const std::shared_ptr<AbstractWeapon>& weapon);
    std::string name() const override { return NAME; }
    void execute() override;
    void dispose() override;

    bool disposed() const { return disposed_; }

protected:
    // What the use does once the clip is nearly over.
    virtual void strike(AbstractWeapon& weapon);
    // Reads the weapon's state for this run; false when the use cannot go on.
    bool read();

    std::weak_ptr<AbstractWeapon> weapon_;
    std::weak_ptr<AbstractRobot> robot_;
    std::weak_ptr<Map> map_;
    std::string facing_;
    std::shared_ptr<rt::MovieClip> clip_;
    CellPos own_;
    bool disposed_ = false;
};

}  // namespace tonvex
