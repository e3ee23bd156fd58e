/*
 * Looks up the item in the robot's cell, counts it in the run's tally, applies its effect and
 * takes it off the board, in that order. An empty cell ends the step without a sound or a count.
 */
#include "tonvex/commands/robot/GetItemCommand.h"

#include <exception>
#include <string>

#include "runtime/system/Log.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

void GetItemCommand::execute() {
    auto robot = this->robot();
    auto board = robot ? robot->map() : nullptr;
    if (!board || !robot->view) return;
    // Read before the item takes effect, so the log names the cell where it was found.
    const int x = robot->view->xGrid(), y = robot->view->yGrid();
    auto item = board->getProp(x, y);
    if (!item) return;
    if (auto run = robot->game.lock()) ++run->tally.itemsPicked;
    item->changeStage(robot);
    // A failed removal is logged; the pick-up still counts.
    try {
        item->eatProp();
    } catch (const std::exception& error) {
        rt::Log::write("进行 删除道具显示操作时 出错...");
        rt::Log::write("当前位置: " + std::to_string(x) + " , " + std::to_string(y));
        rt::Log::write(error.what());
    }
    SoundManger::getInstance()->creatSound("eatProp");
}

}  // namespace tonvex
