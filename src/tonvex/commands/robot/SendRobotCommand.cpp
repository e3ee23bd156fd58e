/*
 * Fades the body clip a little on each run, then restarts the robot's controls, makes it hittable
 * and moves it to the target cell, all in the last run. A quicksand check is queued at the end,
 * once the robot stands there.
 */
#include "tonvex/commands/robot/SendRobotCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/Root.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/robot/CheckRobotInQuickSandCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"

namespace tonvex {

namespace {

void setBodyAlpha(const AbstractRobot& robot, double alpha) {
    if (auto body = robot.view ? robot.view->bodyClip() : nullptr) body->setAlpha(alpha);
}

}  // namespace

SendRobotCommand::SendRobotCommand(const std::shared_ptr<AbstractRobot>& robot, int targetX,
                                   int targetY)
    : RobotCommand(robot), targetX_(targetX), targetY_(targetY) {}

void SendRobotCommand::execute() {
    auto robot = this->robot();
    if (!robot) return;
    constexpr int R = Root::GAME_FRAMERATE;
    ++n_;
    // Falls evenly from just under 1 on the first run to 0 on run R; halfway through it is 0.5.
    setBodyAlpha(*robot, 1.0 - static_cast<double>(n_) / R);
    if (n_ < R) return;
    auto hold = strongRef();
    if (robot->controller) {
        robot->controller->robotMoveStart();
        robot->controller->robotBombStart();
    }
    // Restarting may draw no new figure (a robot that was already stopped): show it anyway.
    setBodyAlpha(*robot, 1);
    robot->isExist = true;
    if (robot->view && robot->view->container()) {
        // Turns the target cell into a position: column 3 becomes 3 * GRID_WIDTH.
        robot->view->xPos(TonvexConst::GRID_WIDTH * targetX_);
        robot->view->yPos(TonvexConst::GRID_WIDTH * targetY_);
    }
    // Drops robot_, so the lines after it rely on the local pointer.
    dispose();
    if (auto chain = robot->inEngineArr())
        chain->addCommand(std::make_shared<CheckRobotInQuickSandCommand>(robot));
}

}  // namespace tonvex
