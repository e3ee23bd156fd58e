/*
 * Gives a computer player's robot its synthetic-key input; the rest of its behaviour comes from
 * AbstractRobot.
 */
#include "tonvex/gameengine/robot/AIRobot.h"

#include "tonvex/gameengine/robot/AIInteractiveController.h"

namespace tonvex {

AIRobot::AIRobot(const std::shared_ptr<Game>& game, int robotNum,
                 const std::shared_ptr<AbstractPlayer>& player, int cloth)
    : AbstractRobot(game, robotNum, player, cloth) {}

std::shared_ptr<AIRobot> AIRobot::create(const std::shared_ptr<Game>& game, int robotNum,
                                         const std::shared_ptr<AbstractPlayer>& player, int cloth) {
    // Setup waits until the shared pointer exists, because init() hands out shared references to
    // the robot.
    auto robot = std::make_shared<AIRobot>(game, robotNum, player, cloth);
    robot->init();
    return robot;
}

// Called by AbstractRobot::init(), once model, view and controller exist.
void AIRobot::initInteractiveController() {
    input_ = std::make_shared<AIInteractiveController>(sharedFrom(this));
}

}  // namespace tonvex
