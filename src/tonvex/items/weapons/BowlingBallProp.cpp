/*
 * Sets a thrown ball's uses and play offsets, and on a press builds a new play command for the
 * base class to run.
 */
#include "tonvex/items/weapons/BowlingBallProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/commands/weapon/BowlingPlayCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

void BowlingBallProp::initWeapon() {
    _weaponName = "BowlingBall";
    totalUseNum = 2;
    _showWeaponMcNum = 1;
    _weaponSound = "useBowling";
    shootSpeed = 10;
}

void BowlingBallProp::initPlayPos() {
    _playPos[Direction::LEFT] = {-5, -5};
    _playPos[Direction::RIGHT] = {-5, -5};
    _playPos[Direction::UP] = {20, 3};
    _playPos[Direction::DOWN] = {0, 3};
}

void BowlingBallProp::bombDown() {
    auto holder = robot();
    // A press is dropped while weaponPlay still holds a throw clip or the robot is not NORMAL;
    // returning here leaves the use count, the last command and the hand art unchanged.
    if (weaponPlay || !holder || !holder->model || holder->model->state != RobotState::NORMAL)
        return;
    _weaponPlayCommand = std::make_shared<BowlingPlayCommand>(
        std::static_pointer_cast<BowlingBallProp>(strongRef()));
    // The ball leaves the hand for the throw clip.
    if (holder->view && holder->view->weaponMc) holder->view->weaponMc->setVisible(false);
    AbstractWeapon::bombDown();
}

}  // namespace tonvex
