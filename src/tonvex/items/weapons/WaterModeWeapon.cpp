/*
 * Sets up a water gun with a far larger use count, without the base init, and blanks its counter
 * when attached.
 */
#include "tonvex/items/weapons/WaterModeWeapon.h"

namespace tonvex {

void WaterModeWeapon::init(int, int) {
    initWeapon();
    initPlayPos();
}

void WaterModeWeapon::initWeapon() {
    // The water gun's values come first, so only the use count differs.
    WaterGunProp::initWeapon();
    totalUseNum = 20000;
}

void WaterModeWeapon::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    WaterGunProp::changeStage(robot);
    setTimesText("");
}

}  // namespace tonvex
