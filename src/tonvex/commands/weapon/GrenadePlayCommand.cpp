/*
 * Follows the throw clip frame by frame, moves it behind the body halfway through an upward throw,
 * then sets off the blast and ends the use.
 */
#include "tonvex/commands/weapon/GrenadePlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/GrenadeBomb.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/GrenadeProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

void GrenadePlayCommand::execute() {
    auto weapon = weapon_.lock();
    auto robot = weapon ? weapon->robot() : nullptr;
    const auto clip = weapon ? weapon->weaponPlay : nullptr;
    if (!robot || !robot->model || !robot->view || !clip) return;
    const int total = clip->totalFrames();
    // Index 0 is the back of the container. With a 20-frame clip this happens on frame 10, and the
    // throw ends from frame 19.
    if (clip->currentFrame() == total / 2 && robot->model->robotDirect == Direction::UP)
        if (auto box = robot->view->container()) box->addChildAt(clip, 0);
    if (clip->currentFrame() < total - 1) return;
    // The thrower may have been carried meanwhile: a target off the board gets no blast.
    if (const auto target = weapon->targetCell();
        target && !Map::isOutofScene(target->x, target->y))
        GrenadeBomb::create(weapon->game(), robot, target->x, target->y)->blast();
    clip->stop();
    // Reached even when there was no target to blast, so an off-board throw still ends the use.
    weapon->endUse();
}

}  // namespace tonvex
