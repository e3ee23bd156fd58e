/*
 * Raises the robot's bomb allowance by one and records the item.
 */
#include "tonvex/items/tools/NumProp.h"

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"

namespace tonvex {

void NumProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    AbstractItem::changeStage(robot);
    // At 9 the base pick-up has already run, but the item is not recorded.
    if (!robot || !robot->model || robot->allowBomb() >= 9) return;
    robot->allowBomb(1);
    robot->model->propArr.push_back(std::static_pointer_cast<AbstractItem>(strongRef()));
}

}  // namespace tonvex
