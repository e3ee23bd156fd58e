/*
 * Spends one use per run while the jet acts.
 */
#include "tonvex/commands/weapon/WaterGunPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/WaterBomb.h"
#include "tonvex/items/weapons/WaterGunProp.h"

namespace tonvex {

void WaterGunPlayCommand::execute() {
    auto weapon = weapon_.lock();
    if (!weapon) return;
    if (auto jet = weapon->waterBomb()) jet->shootFire();
    weapon->changeUseNum();
    if (const auto& spray = weapon->fireMc())
        if (spray->currentFrame() >= spray->totalFrames() - 1) spray->stop();
    // Checked after counting, so the run that reaches totalUseNum still had its jet before the
    // weapon is used up.
    if (weapon->currentUseNum >= weapon->totalUseNum) weapon->weaponUseup();
}

}  // namespace tonvex
