/*
 * Spaces two throws by counting its own runs rather than watching a clip.
 */
#include "tonvex/commands/weapon/NinjialPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/NinjialBomb.h"
#include "tonvex/items/weapons/NinjialProp.h"

namespace tonvex {

void NinjialPlayCommand::execute() {
    auto weapon = weapon_.lock();
    auto robot = weapon ? weapon->robot() : nullptr;
    if (!robot) return;
    // Moving the pointer out empties weaponPlay, so the clip is stopped and removed only once.
    if (auto placeholder = std::move(weapon->weaponPlay)) {
        placeholder->stop();
        if (auto* parent = placeholder->parent()) parent->removeChild(placeholder.get());
    }
    // runs_ is still 0 at the first throw; at a frame rate of 30 the second comes when it reaches
    // 15.
    if (thrown_ == 0) {
        FlyingBomb::fire<NinjialBomb>(weapon->game(), robot, weapon->shootSpeed);
        ++thrown_;
    } else if (thrown_ == 1 && runs_ == TonvexConst::FRAME_RATE / 2) {
        FlyingBomb::fire<NinjialBomb>(weapon->game(), robot, weapon->shootSpeed);
        ++thrown_;
        weapon->endUse();
    }
    ++runs_;
}

}  // namespace tonvex
