/*
 * Works out how far a punch reaches and what it does to the cells it meets. checkAttactDistance()
 * looks ahead for the first cell that stopsPunch() reports, while strike() applies the punch to
 * one or two cells through tryToDestory(). An effect on the way can dispose of the command, so
 * disposed_ is tested again between steps.
 */
#include "tonvex/commands/weapon/BoxingPlayCommand.h"

#include <exception>

#include "runtime/system/Log.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideSwitch.h"

namespace tonvex {

// Centre blocks and hidden blockers are boxes that cannot break: they stop a punch as a wall
// does, so it never reaches what stands behind them.
bool BoxingPlayCommand::stopsPunch(const Map& board, int x, int y) {
    return board.getFixedBox(x, y) == 1 || board.getBox(x, y) || board.getBomb(x, y) ||
           slideSwitch(board, x, y);
}

std::shared_ptr<SlideSwitch> BoxingPlayCommand::slideSwitch(const Map& board, int x, int y) {
    return std::dynamic_pointer_cast<SlideSwitch>(board.getPlatForm(x, y));
}

int BoxingPlayCommand::checkAttactDistance() {
    auto weapon = weapon_.lock();
    // read() has to succeed before map_ is used; without a weapon or a board the full reach is
    // returned.
    auto board = weapon && read() ? map_.lock() : nullptr;
    if (!board) return FULL_REACH;
    for (int reach = 0; reach < FULL_REACH; ++reach) {
        const CellPos cell = weapon->cellAhead(reach + 1);
        // Reach counts the free cells before the obstacle: a box two cells ahead gives 1, one
        // right ahead gives 0.
        if (stopsPunch(*board, cell.x, cell.y)) return reach;
    }
    return FULL_REACH;
}

void BoxingPlayCommand::strike(AbstractWeapon& weapon) {
    const CellPos first = weapon.cellAhead(1), second = weapon.cellAhead(2);
    // The second cell is tried only if the first did not stop the punch and the command is still
    // in use.
    if (!tryToDestory(first.x, first.y) && !disposed_) tryToDestory(second.x, second.y);
}

bool BoxingPlayCommand::tryToDestory(int x, int y) {
    if (disposed_) return false;
    // Keeps the command alive if one of the effects below disposes of it, since its members are
    // read afterwards.
    auto hold = strongRef();
    auto robot = robot_.lock();
    auto board = map_.lock();
    if (!robot || !board) return false;
    bool stops = true;
    if (board->getFixedBox(x, y) == 1) {
        // a wall: nothing to do
    } else if (auto box = board->getBox(x, y)) {
        // A box with isExist already cleared gives no score and is not deleted again, but it still
        // stops the punch.
        if (box->isExist) {
            box->deleteBox();
            board->deleteItem(x, y);
            robot->bombBoxScore();
        }
    } else if (auto bomb = board->getBomb(x, y)) {
        bomb->dispatchEvent(Bomb::BLAST_EVENT);
    } else if (auto item = board->getProp(x, y)) {
        // collected as if walked onto; a switch under it is left alone and the punch goes on
        stops = false;
        item->changeStage(robot);
        try {
            item->eatProp();
        } catch (const std::exception& error) {
            rt::Log::write(std::string("BoxingPlayCommand: taking the item off failed: ") +
                           error.what());
        }
        // The item's effect may have ended this command; in that case the robots in the cells are
        // not hit.
        if (disposed_) return false;
    } else if (auto tile = slideSwitch(*board, x, y)) {
        tile->changeDirection();
    } else {
        stops = false;
    }
    // Robots sharing the puncher's own cell are hit as well, and hitCell() leaves out the puncher.
    // Both calls also run when the cell stops the punch, so a robot standing on a slide switch is
    // still hit.
    TryToKillCommandChain::hitCell(robot, *board, own_.x, own_.y);
    TryToKillCommandChain::hitCell(robot, *board, x, y);
    return stops;
}

}  // namespace tonvex
