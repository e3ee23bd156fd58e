/*
 * Picks the race ride for a stage and mounts it on a robot. changeStage gets the art suffix, the
 * base factor and the ridden flag from the subclass, and velocityFor multiplies the factor by the
 * race tuning.
 */
#include "tonvex/items/vehicle/SpeedModeRide.h"

#include <sstream>

#include "runtime/system/Log.h"
#include "tonvex/GameModel.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/vehicle/CarInSpeedMode.h"
#include "tonvex/items/vehicle/HooverCraftInSpeedMode.h"
#include "tonvex/items/vehicle/HorseInSpeedMode.h"
#include "tonvex/items/vehicle/MotoCycleInSpeedMode.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

std::string SpeedModeRide::ofStage(const std::string& stage) {
    if (stage == "Water") return HooverCraftInSpeedMode::NAME;
    if (stage == "Shop") return MotoCycleInSpeedMode::NAME;
    if (stage == "Farm") return HorseInSpeedMode::NAME;
    if (stage == "City") return CarInSpeedMode::NAME;
    return {};
}

double SpeedModeRide::velocityFor(bool human) const {
    const std::string side = human ? "player" : "ai";
    // The tuning is looked up by side and difficulty: a base factor of 2.2 and a tuning value of 2
    // would give 4.4.
    return baseFactor() * XmlManager::number("SpeedMode/carSpeed/" + side, GameModel::difficulty());
}

void SpeedModeRide::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (!robot || !robot->model || !robot->view) return;
    // A ride that is not ridden skips the base pick-up and leaves the shield art on.
    if (isRidden()) AbstractItem::changeStage(robot);
    // The suffix is set before resetRobotMc, so the body art is renewed with the new ride in the
    // model.
    robot->model->vehicle = vehicle();
    if (isRidden()) robot->view->removeShieldDisplay();
    robot->view->resetRobotMc();
    const bool human = std::dynamic_pointer_cast<PersonRobot>(robot) != nullptr;
    const double v = velocityFor(human);
    // Both speeds get the same value, so the robot's own speed is replaced along with the current
    // one.
    robot->model->velocity = v;
    robot->model->robotVelocity = v;
    std::ostringstream line;
    line << "race ride: " << (human ? "player" : "ai") << " " << GameModel::difficulty() << " "
         << v;
    rt::Log::write(line.str());
}

}  // namespace tonvex
