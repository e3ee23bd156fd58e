#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class GrenadeProp;

// Shows the grenade's aim marker on the target cell while it is empty. Recomputed only when
// the robot enters another cell or turns; keyed under the base command name.
class GrenadeAimCommand : public AbstractCommand {
public:
    explicit GrenadeAimCommand(const std::shared_ptr<GrenadeProp>& weapon) : weapon_(weapon) {}
    void execute() override;
    // Forgets the cell and facing last seen, so the next run places the marker anew.
    void restart() {
        x_ = 0;
        y_ = 0;
        facing_.clear();
    }

private:
    std::weak_ptr<GrenadeProp> weapon_;
    int x_ = 0;
    int y_ = 0;
    std::string facing_;
};

}  // namespace tonvex
