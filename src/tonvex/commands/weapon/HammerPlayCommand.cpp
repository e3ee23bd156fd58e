/*
 * Plays out a timed swing: execute() waits on the clip and strike() then acts on the board. Each
 * run starts with read(), which fills the members that strike() relies on. Clip and weapon let go
 * of each other before the strike, so one clip gives one strike.
 */
#include "tonvex/commands/weapon/HammerPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

HammerPlayCommand::HammerPlayCommand(const std::shared_ptr<AbstractWeapon>& weapon)
    : weapon_(weapon) {}

// Refills the working members from the weapon. A weapon, robot, view, model or board that is gone
// gives false, and the run then does nothing.
bool HammerPlayCommand::read() {
    if (disposed_) return false;
    auto weapon = weapon_.lock();
    auto robot = weapon ? weapon->robot() : nullptr;
    if (!robot || !robot->view || !robot->model) return false;
    robot_ = robot;
    map_ = robot->map();
    facing_ = robot->model->robotDirect;
    clip_ = weapon->weaponPlay;
    own_ = weapon->robotCell();
    return !map_.expired();
}

void HammerPlayCommand::execute() {
    // Keeps this command alive to the end of the run, since the strike may dispose it and
    // disposed_ is still read afterwards.
    auto hold = strongRef();
    auto weapon = weapon_.lock();
    if (!weapon || !read() || !clip_) return;
    const int total = clip_->totalFrames();
    // the body may have been drawn again over a clip that belongs behind it
    if (clip_->currentFrame() == total / 2 && facing_ == Direction::UP)
        if (auto robot = robot_.lock(); robot && robot->view->container())
            robot->view->container()->addChildAt(clip_, 0);
    // With a 12-frame clip, runs up to frame 10 return here and the strike comes on frame 11.
    if (clip_->currentFrame() < total - 1) return;
    clip_->stop();
    if (auto* parent = clip_->parent()) parent->removeChild(clip_.get());
    clip_.reset();
    // With the weapon's clip cleared too, a later run reads a null clip and returns before it
    // could strike again.
    weapon->weaponPlay.reset();
    strike(*weapon);
    // a punch that collected a weapon has put this one away, and ended here
    if (!disposed_) weapon->endUse();
}

// At most one thing in the target cell is struck, in the order box, bomb, item, switch. A box
// whose isExist is false still takes the first branch, so nothing behind it is tried.
void HammerPlayCommand::strike(AbstractWeapon& weapon) {
    auto robot = robot_.lock();
    auto board = map_.lock();
    if (!robot || !board) return;
    const CellPos target = weapon.cellAhead(1);
    if (auto box = board->getBox(target.x, target.y)) {
        if (box->isExist) {
            box->deleteBox();
            board->deleteItem(target.x, target.y);
            robot->bombBoxScore();
        }
    } else if (auto bomb = board->getBomb(target.x, target.y)) {
        bomb->dispatchEvent(Bomb::BLAST_EVENT);
    } else if (auto item = board->getProp(target.x, target.y)) {
        item->deleProp();
    } else {
        SlideSwitch::strike(*board, target.x, target.y);
    }
    // Robots are hit after the cell's contents were dealt with, and whatever those were.
    TryToKillCommandChain::hitCell(robot, *board, own_.x, own_.y);
    TryToKillCommandChain::hitCell(robot, *board, target.x, target.y);
}

void HammerPlayCommand::dispose() {
    // A second call does nothing. The flag is set first, and it also makes read() refuse any later
    // run.
    if (disposed_) return;
    disposed_ = true;
    weapon_.reset();
    robot_.reset();
    map_.reset();
    clip_.reset();
    AbstractCommand::dispose();
}

}  // namespace tonvex
