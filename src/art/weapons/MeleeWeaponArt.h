#pragma once
#include <string>

namespace art {

// The melee weapons' symbols, by linkage name:
//   "sinker" + facing, "boxing" + facing: the held hammer and glove, 8 frames that follow the
//   hand through the walk cycle, registered at the body's "hand" anchor;
//   "sinker" + facing + "_Play": the swing, 12 frames, the blow landing on the cell ahead on
//   its last frames (the game strikes on the next-to-last);
//   "boxing" + facing + "_Play", "_Play_2", "_Play_3": the punch on its spring, 10 frames,
//   reaching into the second cell, to the second cell's edge and to the first cell's edge.
// Each play clip is drawn for the offset at which the game places it in the robot's container.
class MeleeWeaponArt {
public:
    static constexpr int SWING_FRAMES = 12;
    static constexpr int PUNCH_FRAMES = 10;
    // How far the glove's knuckles get from the punch's start, by reach (0: stopped by the
    // first cell, 1: by the second, 2: full reach).
    static double punchReach(int reach);

    static void registerSymbols();
};

}  // namespace art
