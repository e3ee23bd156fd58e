/*
 * Raises the robot's blast length by one and records the item.
 */
#include "tonvex/items/tools/PowProp.h"

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"

namespace tonvex {

void PowProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    AbstractItem::changeStage(robot);
    // At 5 the base pick-up has already run, but the item is not recorded.
    if (!robot || !robot->model || robot->bombPow() >= 5) return;
    robot->bombPow(1);
    robot->model->propArr.push_back(std::static_pointer_cast<AbstractItem>(strongRef()));
}

}  // namespace tonvex
