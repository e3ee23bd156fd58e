#pragma once

namespace art {

// The clothes-unlock tip screen "UI_UNLOCK_TIP" (a panel that pops open over a dimmed result
// screen and stops on its last frame; "containerMc" holds the players' tabs, the robot stand,
// the ok button and the run total) and "Art_unlockAnimas" (per cloth 1 to 6 a burst with a
// "NEW" tag over that cloth's icon of the clothes panel, which the tip screen places at the same
// spot).
class UnlockArt {
public:
    static constexpr int OPENING_FRAMES = 12;
    static constexpr int ANIMA_FRAMES = 26;
    // Where the clothes panel puts its icons (top-left of icon k = 1..6) and their size.
    static constexpr double ICON = 60;
    static double iconX(int k) { return 16 + ((k - 1) % 3) * (ICON + 14); }
    static double iconY(int k) { return 40 + static_cast<double>((k - 1) / 3) * (ICON + 14); }

    static void registerSymbols();
};

}  // namespace art
