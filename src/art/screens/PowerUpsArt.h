#pragma once
#include <string>
#include <vector>

namespace art {

// "UI_POWER_UPS": the help page with every power-up, weapon and ride, each with its icon and a
// line on what it does, and the buttons "back" (BackBt) and "controls".
class PowerUpsArt {
public:
    enum class Kind { PowerUp, Weapon, Ride };
    struct Entry {
        int iconFrame;  // frame of the item icon art "prop"
        Kind kind;
        const char* name;
        const char* text;
    };
    static const std::vector<Entry>& entries();
    static void registerSymbols();
};

}  // namespace art
