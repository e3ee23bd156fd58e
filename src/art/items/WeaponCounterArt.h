#pragma once
#include <optional>

#include "art/items/ItemPictogram.h"

namespace art {

// "showTimes": the uses counter over a robot that holds a weapon, placed 40 px above the
// robot's cell top-left. A badge just over the robot's head pointing down at it: the weapon's
// picture in "showWeaponMc" (stopped on the weapon's frame, see kindOn) and the uses left in
// the text field "timesNum".
class WeaponCounterArt {
public:
    static constexpr const char* NAME = "showTimes";
    static constexpr int WEAPON_FRAMES = 14;

    // The weapon pictured on a frame of "showWeaponMc", if any.
    static std::optional<ItemPictogram::Kind> kindOn(int frame);
    static void registerSymbols();
};

}  // namespace art
