/*
 * Starts a flame on a press and ends it with the weapon. bombDown() aims first, lets the base
 * start the use and make the clip, then takes the jet from that clip and creates the ThrowerFire.
 */
#include "tonvex/items/weapons/FlamerProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/ThrowerFire.h"
#include "tonvex/commands/weapon/FlamerPlayCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

FlamerProp::~FlamerProp() = default;

void FlamerProp::initWeapon() {
    _weaponName = "thrower";
    totalUseNum = 2;
    _showWeaponMcNum = 5;
    _weaponSound = "useThrower";
}

void FlamerProp::initPlayPos() {
    _playPos[Direction::LEFT] = {-5, -5};
    _playPos[Direction::RIGHT] = {-5, -5};
    _playPos[Direction::UP] = {0, 3};
    _playPos[Direction::DOWN] = {0, 3};
}

void FlamerProp::bombDown() {
    auto holder = robot();
    if (!holder || !holder->model || weaponPlay || holder->model->state == RobotState::DEAD) return;
    aim("flame");
    auto self = std::static_pointer_cast<FlamerProp>(strongRef());
    _weaponPlayCommand = std::make_shared<FlamerPlayCommand>(self);
    AbstractWeapon::bombDown();
    // Without a clip there is no jet to take, and takeJet() would read a null weaponPlay.
    if (!weaponPlay) return;
    takeJet("flame");
    if (fire_) fire_->dispose();
    fire_ = std::make_shared<ThrowerFire>(game(), self);
}

void FlamerProp::dispose() {
    auto hold = strongRef();
    // Moving empties fire_ before the call, so a dispose() coming back in here finds no flame to
    // end twice.
    if (auto fire = std::move(fire_)) fire->dispose();
    fireMc_.reset();
    AbstractWeapon::dispose();
}

}  // namespace tonvex
