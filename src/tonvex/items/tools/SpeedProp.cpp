/*
 * Raises the robot's own speed by 0.3 and records the item, unless the game data's maximum is
 * reached.
 */
#include "tonvex/items/tools/SpeedProp.h"

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

void SpeedProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    AbstractItem::changeStage(robot);
    if (!robot || !robot->model) return;
    // The test reads robotVelocity, not velocity, which a ride sets for itself.
    if (robot->model->robotVelocity >= XmlManager::number("robotSpeed", "max")) return;
    robot->speed(0.3);
    robot->model->propArr.push_back(std::static_pointer_cast<AbstractItem>(strongRef()));
}

}  // namespace tonvex
