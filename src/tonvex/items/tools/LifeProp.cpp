/*
 * Runs the base pick-up, then adds the life through the robot.
 */
#include "tonvex/items/tools/LifeProp.h"

#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

void LifeProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    AbstractItem::changeStage(robot);
    if (robot) robot->addLife();
}

}  // namespace tonvex
