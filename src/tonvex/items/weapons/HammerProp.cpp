/*
 * Gives the base class a hammer's settings and, on each press, a new play command to run.
 */
#include "tonvex/items/weapons/HammerProp.h"

#include "tonvex/commands/weapon/HammerPlayCommand.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

void HammerProp::initWeapon() {
    _weaponName = "sinker";
    totalUseNum = 2;
    _showWeaponMcNum = 12;
    _weaponSound = "useSinker";
}

void HammerProp::initPlayPos() {
    _playPos = {{Direction::LEFT, {10, -15}},
                {Direction::RIGHT, {-10, -15}},
                {Direction::UP, {15, -15}},
                {Direction::DOWN, {0, 0}}};
}

void HammerProp::bombDown() {
    // Set before the base call so that the use it starts gets this swing's command, not the last
    // one.
    _weaponPlayCommand =
        std::make_shared<HammerPlayCommand>(std::static_pointer_cast<AbstractWeapon>(strongRef()));
    AbstractWeapon::bombDown();
}

}  // namespace tonvex
