/*
 * Mounts a robot on a ride whose sound, art suffix and speed factor come from the subclass's
 * kind(). changeStage first ends the old ride, then sets the art, installs the power and sets the
 * velocity.
 */
#include "tonvex/items/vehicle/Vehicle.h"

#include <sstream>

#include "runtime/system/Log.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

double Vehicle::rideVelocity() const {
    // A robotSpeed value of 3 and a ride factor of 1.5 would give 4.5.
    return XmlManager::number("robotSpeed", "value") * XmlManager::number("rides", kind().factor);
}

void Vehicle::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (!robot || !robot->model || !robot->view || !robot->controller) return;
    auto hold = strongRef();
    const Kind k = kind();
    SoundManger::getInstance()->creatSound(k.sound);
    AbstractItem::changeStage(robot);
    // a ride in progress ends first: on foot, its powers gone
    robot->controller->resetStage();
    // Must follow resetStage, which puts the robot on foot and would undo the new ride.
    robot->model->vehicle = k.suffix;
    if (k.takesShieldArt) robot->view->removeShieldDisplay();
    robot->view->resetRobotMc();
    // rider_ is set at the end, so install has to work with the robot it is passed, not with
    // rider().
    install(*robot);
    // robotVelocity, the robot's own speed, is left as it was.
    robot->model->velocity = rideVelocity();
    if (k.takesShieldArt) {  // the same three rides report their speed
        std::ostringstream line;
        line << "have rides,current speed is :" << robot->model->velocity;
        rt::Log::write(line.str());
    }
    rider_ = robot;
}

}  // namespace tonvex
