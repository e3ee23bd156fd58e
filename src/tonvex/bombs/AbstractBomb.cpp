/*
 * Applies a bomb's damage to one cell: first what lies in it, then, by a separate call, the robots
 * standing there. The four flags switch the kinds of item damage on or off.
 */
#include "tonvex/bombs/AbstractBomb.h"

#include <vector>

#include "runtime/events/Event.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideSwitch.h"

namespace tonvex {

AbstractBomb::AbstractBomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> owner)
    : AbstractMoveObject(game), robot_(std::move(owner)) {}

void AbstractBomb::hitItem(int x, int y) {
    auto board = map();
    if (!board || Map::isOutofScene(x, y) || lastHit_ == CellPos{x, y}) return;
    // Only the latest cell is remembered, so hitting A, A, B, A acts on A twice.
    lastHit_ = CellPos{x, y};
    // Keeps this object alive while the effects below run, as they may drop other references to
    // it.
    auto hold = strongRef();
    if (destroyProp)
        if (auto item = board->getProp(x, y)) item->deleProp();
    if (destroyBomb)
        if (auto bomb = board->getBomb(x, y)) {
            bomb->dispatchEvent(Bomb::BLAST_EVENT);
        }
    if (destroyBox) {
        auto box = std::dynamic_pointer_cast<Box>(board->getItem(x, y));
        if (box && box->isExist) {
            box->deleteBox();
            board->deleteItem(x, y);
            if (robot_ && robot_->player()) robot_->bombBoxScore();
        }
    }
    if (turnSlide) SlideSwitch::strike(*board, x, y);
}

void AbstractBomb::hitRobotUnderPoint(int x, int y, bool withOwner) {
    auto board = map();
    if (!board || Map::isOutofScene(x, y)) return;
    // A copy, because a hit may take robots out of the board's own list during the loop.
    const std::vector<std::shared_ptr<AbstractRobot>> standing = board->getRobot(x, y);
    for (const auto& r : standing) {
        if (r == robot_) {
            if (withOwner) r->killSelf();
        } else {
            hitRobot(r);
        }
    }
}

void AbstractBomb::hitRobot(const std::shared_ptr<AbstractRobot>& victim) {
    TryToKillCommandChain::hitBy(robot_, victim);
}

}  // namespace tonvex
