/*
 * Holds the shot back until the charge clip is one frame from its end, then leaves the chain.
 */
#include "tonvex/commands/weapon/LaserGunPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/Laser.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/items/weapons/LaserGunProp.h"

namespace tonvex {

void LaserGunPlayCommand::execute() {
    auto self = std::static_pointer_cast<ICommand>(strongRef());
    auto gun = gun_.lock();
    const auto clip = gun ? gun->weaponPlay : nullptr;
    if (clip && clip->currentFrame() < clip->totalFrames() - 1) return;
    // If the gun or its clip is gone, the command still leaves the chain, but without a shot.
    if (clip) {
        clip->stop();
        gun->laser = Laser::create(gun->game(), gun);
    }
    if (auto holder = chain()) holder->removeCommand(self);
}

}  // namespace tonvex
