/*
 * Sets up the launcher and, on a press from a NORMAL robot with a model and a view, starts a
 * launch through the base class with a new play command.
 */
#include "tonvex/items/weapons/LauncherProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/commands/weapon/LauncherPlayCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

void LauncherProp::initWeapon() {
    _weaponName = "launcher";
    totalUseNum = 2;
    _showWeaponMcNum = 3;
    _weaponSound = "useLauncher";
    shootSpeed = 10;
}

void LauncherProp::initPlayPos() {
    _playPos[Direction::LEFT] = {-5, -5};
    _playPos[Direction::RIGHT] = {-5, -5};
    _playPos[Direction::UP] = {20, 3};
    _playPos[Direction::DOWN] = {0, 3};
}

void LauncherProp::bombDown() {
    auto holder = robot();
    if (!holder || !holder->model || !holder->view || holder->model->state != RobotState::NORMAL)
        return;
    _weaponPlayCommand =
        std::make_shared<LauncherPlayCommand>(std::static_pointer_cast<LauncherProp>(strongRef()));
    // Hidden only after the checks above, so a refused press leaves the launcher showing in the
    // hand. A view without held art is allowed.
    if (holder->view->weaponMc) holder->view->weaponMc->setVisible(false);
    AbstractWeapon::bombDown();
}

}  // namespace tonvex
