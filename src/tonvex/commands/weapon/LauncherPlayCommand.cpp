/*
 * Turns the end of the launch clip into a flying rocket and closes the use.
 */
#include "tonvex/commands/weapon/LauncherPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/LauncherBomb.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/LauncherProp.h"

namespace tonvex {

void LauncherPlayCommand::execute() {
    auto weapon = weapon_.lock();
    auto robot = weapon ? weapon->robot() : nullptr;
    const auto clip = weapon ? weapon->weaponPlay : nullptr;
    // The last frame itself is needed here: with 12 frames, frame 11 still waits and frame 12
    // launches.
    if (!robot || !clip || clip->currentFrame() != clip->totalFrames()) return;
    clip->stop();
    FlyingBomb::fire<LauncherBomb>(weapon->game(), robot, weapon->shootSpeed);
    // The robot's own weapon clip is shown again before the use ends.
    if (robot->view && robot->view->weaponMc) robot->view->weaponMc->setVisible(true);
    weapon->endUse();
}

}  // namespace tonvex
