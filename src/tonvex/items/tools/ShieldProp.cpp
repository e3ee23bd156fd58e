/*
 * Hangs a shield on the robot's model and view, and counts the hits it absorbs until it is spent.
 */
#include "tonvex/items/tools/ShieldProp.h"

#include "tonvex/GameModel.h"
#include "tonvex/gameengine/gamemode/Difficulty.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

void ShieldProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (!robot || !robot->model || !robot->view) return;
    // Leaves before the base pick-up, so this robot skips that as well as the shield.
    if (std::dynamic_pointer_cast<AIRobot>(robot) && GameModel::difficulty() == Difficulty::EASY)
        return;
    AbstractItem::changeStage(robot);
    robot->model->shieldObj = std::static_pointer_cast<AbstractItem>(strongRef());
    robot_ = robot;
    robot->view->shieldContainer(SafeAttach::clip(ART));
    robot->view->resetRobotMc();
}

void ShieldProp::addUseNum() {
    // With one allowed use the first call makes uses_ 1, which is not below 1, so the shield goes
    // at once.
    if (++uses_ < allowedUses_) return;
    auto robot = robot_.lock();
    if (!robot || !robot->model) return;
    // The reset may release this item, so the steps after it work through the local robot and
    // view.
    if (robot->model->shieldObj.get() == this) robot->model->shieldObj.reset();
    if (auto view = robot->view) {
        view->removeShieldDisplay();
        view->shieldContainer(nullptr);
    }
}

}  // namespace tonvex
