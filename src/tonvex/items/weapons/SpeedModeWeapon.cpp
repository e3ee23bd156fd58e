/*
 * Fills in the name, use count and play positions without running the base class's init, and
 * blanks the counter when a robot takes the weapon.
 */
#include "tonvex/items/weapons/SpeedModeWeapon.h"

#include "tonvex/utils/Direction.h"

namespace tonvex {

void SpeedModeWeapon::init(int, int) {
    initWeapon();
    initPlayPos();
}

void SpeedModeWeapon::initWeapon() {
    _weaponName = "speedgun";
    totalUseNum = 2000000;
    _showWeaponMcNum = 13;
    _weaponSound = "useSinker";
}

void SpeedModeWeapon::initPlayPos() {
    // The hammer's.
    _playPos = {{Direction::LEFT, {10, -15}},
                {Direction::RIGHT, {-10, -15}},
                {Direction::UP, {15, -15}},
                {Direction::DOWN, {0, 0}}};
}

void SpeedModeWeapon::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    AbstractWeapon::changeStage(robot);
    // Comes after the base call, so a text set there does not stay.
    setTimesText("");
}

}  // namespace tonvex
