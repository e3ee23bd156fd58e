/*
 * Sets up a weapon with two uses whose action runs in a play command. A press by a robot in its
 * normal state builds that command around the weapon itself, then hands over to the base class.
 */
#include "tonvex/items/weapons/NinjialProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/commands/weapon/NinjialPlayCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

void NinjialProp::initWeapon() {
    _weaponName = "ninjial";
    totalUseNum = 2;
    _showWeaponMcNum = 13;
    _weaponSound = "useNinja";
    shootSpeed = 5;
}

void NinjialProp::initPlayPos() {
    _playPos[Direction::LEFT] = {-5, -5};
    _playPos[Direction::RIGHT] = {-5, -5};
    _playPos[Direction::UP] = {20, 3};
    _playPos[Direction::DOWN] = {0, 3};
}

std::shared_ptr<rt::MovieClip> NinjialProp::createWeaponPlay() {
    return std::make_shared<rt::MovieClip>();
}

void NinjialProp::bombDown() {
    auto holder = robot();
    // A set weaponPlay means a throw is already under way, so a second press is ignored until it
    // is cleared.
    if (!holder || !holder->model || weaponPlay || holder->model->state != RobotState::NORMAL)
        return;
    // Stored first, so that the base class's press already finds the command.
    _weaponPlayCommand =
        std::make_shared<NinjialPlayCommand>(std::static_pointer_cast<NinjialProp>(strongRef()));
    AbstractWeapon::bombDown();
}

}  // namespace tonvex
