/*
 * The fire acts before the clip is checked, so it acts on the ending run too; a weapon without a
 * flame clip ends its use at once.
 */
#include "tonvex/commands/weapon/FlamerPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/ThrowerFire.h"
#include "tonvex/items/weapons/FlamerProp.h"

namespace tonvex {

void FlamerPlayCommand::execute() {
    auto weapon = weapon_.lock();
    if (!weapon) return;
    if (auto fire = weapon->throwerFire()) fire->shootFire();
    const auto& flame = weapon->fireMc();
    if (flame && flame->currentFrame() < flame->totalFrames() - 1) return;
    if (flame) flame->stop();
    weapon->endUse();
}

}  // namespace tonvex
