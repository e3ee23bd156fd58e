#pragma once

namespace art {

// The displays over a level: the status panel "UI_interface", the pause screen "UI_pause" and
// the end animations "winCartoon", "loseCartoon" and "timeUpCartoon".
class InGameArt {
public:
    static void registerSymbols();
};

}  // namespace art
