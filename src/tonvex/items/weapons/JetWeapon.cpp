/*
 * Holds the shared steps of a jet's use: aim() before the clip exists, takeJet() once it does,
 * with gunPoint_ carried from one to the other.
 */
#include "tonvex/items/weapons/JetWeapon.h"

#include <stdexcept>

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/items/weapons/GunPoint.h"

namespace tonvex {

std::string JetWeapon::playName() const {
    auto holder = robot();
    return _weaponName + (holder && holder->model ? holder->model->robotDirect : "") + "_Play";
}

void JetWeapon::aim(const std::string& what) {
    const std::string name = playName();
    // Checked first, so a missing play clip throws before gunPoint_ is touched.
    if (!rt::Library::has(name)) throw std::runtime_error("no " + what + " clip \"" + name + "\"");
    gunPoint_ = GunPoint::of(_weaponMc);
}

void JetWeapon::takeJet(const std::string& what) {
    // The caller must have a clip in weaponPlay by now.
    fireMc_ = std::dynamic_pointer_cast<rt::MovieClip>(weaponPlay->getChildByName(FIRE_CHILD));
    if (!fireMc_)
        throw std::runtime_error(what + " clip \"" + playName() + "\" has no \"fire_Play\"");
    weaponPlay->setX(gunPoint_.x);
    weaponPlay->setY(gunPoint_.y);
}

}  // namespace tonvex
