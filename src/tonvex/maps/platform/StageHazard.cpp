/*
 * Applies one hazard strike to a cell, first to the things lying there and then to its robots;
 * Piranha calls it for its four cells on the frames of its bite.
 */
#include "tonvex/maps/platform/StageHazard.h"

#include <vector>

#include "tonvex/bombs/Bomb.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideSwitch.h"

namespace tonvex {

void StageHazard::strikeCell(const std::shared_ptr<Game>& run, int x, int y) {
    auto board = run ? run->map : nullptr;
    if (!board || Map::isOutofScene(x, y)) return;
    auto item = board->getItem(x, y);
    if (auto box = std::dynamic_pointer_cast<Box>(item)) {
        // A box already gone is not deleted twice, and its branch still keeps the prop from being
        // struck.
        if (box->isExist) {
            box->deleteBox();
            board->deleteItem(x, y);
        }
    } else if (auto bomb = std::dynamic_pointer_cast<Bomb>(item)) {
        bomb->dispatchEvent(Bomb::BLAST_EVENT);
    } else if (auto prop = board->getProp(x, y)) {
        prop->deleProp();
    }
    // Outside the chain above, so a switch is struck whatever else the cell held.
    SlideSwitch::strike(*board, x, y);
    // A copy: a hit may change the cell's registrations.
    const std::vector<std::shared_ptr<AbstractRobot>> robots = board->getRobot(x, y);
    for (const auto& robot : robots) {
        if (robot && robot->isExist) std::make_shared<TryToKillCommandChain>(robot)->execute();
    }
}

}  // namespace tonvex
