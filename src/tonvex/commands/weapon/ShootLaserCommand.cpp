/*
 * Traces the beam once, then hands the laser over to the end command.
 */
#include "tonvex/commands/weapon/ShootLaserCommand.h"

#include "tonvex/bombs/Laser.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/weapon/LaserEndCommand.h"

namespace tonvex {

void ShootLaserCommand::execute() {
    // Held because laser_ is still touched after the chain has dropped this command.
    auto self = std::static_pointer_cast<ICommand>(strongRef());
    if (laser_) laser_->trace();
    if (auto shot = chain()) {
        shot->addCommand(std::make_shared<LaserEndCommand>(laser_));
        shot->removeCommand(self);
    }
    laser_.reset();
}

}  // namespace tonvex
