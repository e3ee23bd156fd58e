/*
 * Prepares the hammer's settings without placing it and blanks its counter after each attachment.
 */
#include "tonvex/items/weapons/KillModeWeapon.h"

namespace tonvex {

void KillModeWeapon::init(int, int) {
    initWeapon();
    initPlayPos();
}

void KillModeWeapon::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    HammerProp::changeStage(robot);
    setTimesText("");
}

}  // namespace tonvex
