/*
 * Sets up the fist and picks its punch clip. One press makes a command, which punch_ shares with
 * the base class so that createWeaponPlay() can ask it for the reach.
 */
#include "tonvex/items/weapons/BoxingProp.h"

#include "tonvex/commands/weapon/BoxingPlayCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

void BoxingProp::initWeapon() {
    _weaponName = "boxing";
    totalUseNum = 2;
    _showWeaponMcNum = 14;
    _weaponSound = "useBoxing";
}

void BoxingProp::initPlayPos() {
    _playPos = {{Direction::LEFT, {15.4, 16.7}},
                {Direction::RIGHT, {15, 17}},
                {Direction::UP, {24.4, 14.8}},
                {Direction::DOWN, {7, 15}}};
}

// The command comes first: the clip depends on its reach test.
void BoxingProp::bombDown() {
    punch_ =
        std::make_shared<BoxingPlayCommand>(std::static_pointer_cast<AbstractWeapon>(strongRef()));
    _weaponPlayCommand = punch_;
    AbstractWeapon::bombDown();
}

std::shared_ptr<rt::MovieClip> BoxingProp::createWeaponPlay() {
    auto holder = robot();
    const std::string facing =
        holder && holder->model ? holder->model->robotDirect : Direction::DOWN;
    // Without a punch to ask, full reach is assumed. Only 0 and 1 add a suffix: 1 gives a name
    // ending in "_Play_2", and other values keep the plain "_Play" ending.
    const int reach = punch_ ? punch_->checkAttactDistance() : BoxingPlayCommand::FULL_REACH;
    const char* suffix = reach == 0 ? "_3" : reach == 1 ? "_2" : "";
    return SafeAttach::clip(_weaponName + facing + "_Play" + suffix);
}

}  // namespace tonvex
