#include "tonvex/gameengine/robot/RobotModel.h"

#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

RobotModel::RobotModel() {
    initModel();
}

void RobotModel::initModel() {
    currentX = 0;
    currentY = 0;
    state = RobotState::NORMAL;
    robotDirect = Direction::DOWN;
    vehicle.clear();
    allowBomb = 1;
    bombNum = 0;
    bombArr.clear();
    bombPow = 1;
    robotVelocity = XmlManager::number("robotSpeed", "value");
    velocity = robotVelocity;
    speed = rt::Point();
    movArr.clear();
    footMcNum = 1;
    paintedNum = 0;
    propArr.clear();
    weaponPropArr.clear();
}

// The push is v * (1 / r) added before the product with r: the order matters for the exact
// per-frame figures that the computer players' timing was tuned to.
void RobotModel::step(double& along, double& across, int sign) {
    along += sign * (velocity * (1 / resistance));
    along *= resistance;
    across *= resistance;
    across = 0;
}

void RobotModel::moveRight() {
    step(speed.x, speed.y, +1);
}
void RobotModel::moveLeft() {
    step(speed.x, speed.y, -1);
}
void RobotModel::moveDown() {
    step(speed.y, speed.x, +1);
}
void RobotModel::moveUp() {
    step(speed.y, speed.x, -1);
}

void RobotModel::moveStop() {
    speed.x *= resistance;
    speed.y *= resistance;
}

void RobotModel::dispose() {
    speed = rt::Point();
    bombArr.clear();
    movArr.clear();
    propArr.clear();
    weaponPropArr.clear();
    shieldObj.reset();
    propDelay.reset();
}

}  // namespace tonvex
