/*
 * Runs a laser shot from the press to the end of its beam. bombDown() fixes the start point and
 * direction, then the base starts the use and the charge clip is put at that point. resetPlayMc(),
 * renewRobot() and countWeapon() are separate steps for ending a use.
 */
#include "tonvex/items/weapons/LaserGunProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/bombs/Laser.h"
#include "tonvex/commands/weapon/LaserGunPlayCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/items/weapons/GunPoint.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/FacingStep.h"
#include "tonvex/utils/RobotState.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

LaserGunProp::~LaserGunProp() = default;

void LaserGunProp::initWeapon() {
    _weaponName = "lasergun";
    totalUseNum = 2;
    _showWeaponMcNum = 7;
    _weaponSound = "useLaserReady";
}

void LaserGunProp::initPlayPos() {
    _playPos[Direction::LEFT] = {10, -15};
    _playPos[Direction::RIGHT] = {-10, -15};
    _playPos[Direction::UP] = {15, -15};
    _playPos[Direction::DOWN] = {0, 0};
}

std::shared_ptr<rt::MovieClip> LaserGunProp::createWeaponPlay() {
    return SafeAttach::clip(_weaponName + "_Play");
}

void LaserGunProp::bombDown() {
    auto holder = robot();
    if (!holder || !holder->model || weaponPlay || holder->model->state == RobotState::DEAD) return;
    // GunPoint::of() throws if the held art has no gun point, so it comes before a command is made
    // or a use begins.
    gunPoint_ = GunPoint::of(_weaponMc);
    const CellPos d = FacingStep::of(holder->model->robotDirect);
    direct_ = {double(d.x), double(d.y)};
    _weaponPlayCommand =
        std::make_shared<LaserGunPlayCommand>(std::static_pointer_cast<LaserGunProp>(strongRef()));
    AbstractWeapon::bombDown();
    if (weaponPlay) {
        weaponPlay->setX(gunPoint_.x);
        weaponPlay->setY(gunPoint_.y);
    }
}

void LaserGunProp::resetPlayMc() {
    // Clearing weaponPlay also opens bombDown() again, which refuses a press while it is set.
    if (weaponPlay)
        if (auto* parent = weaponPlay->parent()) parent->removeChild(weaponPlay.get());
    weaponPlay.reset();
}

void LaserGunProp::countWeapon() {
    auto holder = robot();
    // With totalUseNum at 2, the first use gives 1 >= 2 and the gun stays; after the second, 2 >=
    // 2 hands the fire key back.
    if (usedUp() && holder && holder->controller) holder->controller->initWeapon();
}

void LaserGunProp::dispose() {
    auto hold = strongRef();
    if (auto shot = std::move(laser)) shot->removeBeam();
    AbstractWeapon::dispose();
}

}  // namespace tonvex
