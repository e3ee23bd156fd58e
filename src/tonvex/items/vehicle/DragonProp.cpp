#include "tonvex/items/vehicle/DragonProp.h"

#include "tonvex/commands/robot/InvincibilityCommand.h"
#include "tonvex/commands/robot/RobotStopCommand.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

// The bump callback owns the ride: it lives as long as the robot rides it.
void DragonProp::install(AbstractRobot& robot) {
    if (auto mover = robot.controller->hitMove()) {
        auto self = std::static_pointer_cast<DragonProp>(strongRef());
        mover->hitHandleArr([self](int x, int y) { self->crash(x, y); });
    }
}

void DragonProp::crash(int x, int y) {
    auto robot = rider();
    auto board = robot ? robot->map() : nullptr;
    if (!board || board->getTramcar(x, y) || Map::isOutofScene(x, y) || board->getBomb(x, y))
        return;
    auto box = board->getBox(x, y);
    if (!box || !box->isExist) return;
    auto hold = strongRef();
    box->deleteBox();
    board->deleteItem(x, y);
    robot->bombBoxScore();
    // a blinking stop that does not make the rider unhittable
    if (auto chain = robot->inEngineArr())
        chain->addCommands(std::make_shared<RobotStopCommand>(robot, STOP_TIME),
                           std::make_shared<InvincibilityCommand>(robot, STOP_TIME));
}

}  // namespace tonvex
