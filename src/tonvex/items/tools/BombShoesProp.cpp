/*
 * Gives a robot on foot a bump callback that kicks bombs, and shows the shoes on its feet.
 * changeStage installs the callback and records the robot; kick later looks up the bomb in the
 * bumped cell, chooses its move function from the robot's facing and launches it.
 */
#include "tonvex/items/tools/BombShoesProp.h"

#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

void BombShoesProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    AbstractItem::changeStage(robot);
    if (!robot || !robot->model || !robot->view || !robot->controller) return;
    if (robot->model->vehicle.empty())
        if (auto mover = robot->controller->hitMove()) {
            // The callback holds the item weakly, so a bump does nothing once no owner, such as
            // the model's propDelay, keeps the shoes alive.
            std::weak_ptr<BombShoesProp> self =
                std::static_pointer_cast<BombShoesProp>(strongRef());
            mover->hitHandleArr([self](int x, int y) {
                if (auto shoes = self.lock()) shoes->kick(x, y);
            });
        }
    robot->model->propDelay = std::static_pointer_cast<AbstractItem>(strongRef());
    robot->model->footMcNum = 2;
    robot->view->setFootMc();
    robot_ = robot;
}

// A burning bomb loses its entry but stays where it is: its tick has left the bomb list.
void BombShoesProp::kick(int x, int y) {
    auto robot = robot_.lock();
    auto board = robot ? robot->map() : nullptr;
    auto bomb = board ? board->getBomb(x, y) : nullptr;
    if (!bomb || !robot->model) return;
    // moverFor is handed sign before the speed is worked out: with KICK_SPEED 7 a sign of 1 shoots
    // at 7, a sign of -1 at -7.
    int sign = 1;
    bomb->shootFuncDeputize(bomb->moverFor(robot->model->robotDirect, sign));
    bomb->shootSpeed(sign * speed_);
    board->deleBomb(x, y, bomb);
    bomb->engineArr().clear();
    bomb->startFly();
}

}  // namespace tonvex
