/*
 * Does nothing until the throw clip shows its last frame; then it stops the clip, fires a
 * BowlingBomb at the weapon's shootSpeed, shows the weapon art again and only then ends the use.
 */
#include "tonvex/commands/weapon/BowlingPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/BowlingBomb.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/BowlingBallProp.h"

namespace tonvex {

void BowlingPlayCommand::execute() {
    auto weapon = weapon_.lock();
    auto robot = weapon ? weapon->robot() : nullptr;
    const auto clip = weapon ? weapon->weaponPlay : nullptr;
    if (!robot || !clip || clip->currentFrame() != clip->totalFrames()) return;
    clip->stop();
    FlyingBomb::fire<BowlingBomb>(weapon->game(), robot, weapon->shootSpeed);
    if (robot->view && robot->view->weaponMc) robot->view->weaponMc->setVisible(true);
    weapon->endUse();
}

}  // namespace tonvex
