#pragma once

namespace art {

// The art of the water gun and the bowling ball, by linkage name (F = "_Up", "_Down", "_Left",
// "_Right"):
//   held art "watergun"F (with "gunpoint" at the nozzle) and "BowlingBall"F: one walk cycle
//   following the hand;
//   "watergun"F"_Play": placed at the gun point, holds "fire_Play", the jet growing to 150 px
//   along the facing and spraying on in its last two frames;
//   "BowlingBall"F"_Play": the wind-up and the swing that sets the ball down in the middle of
//   the robot's cell on its last frame;
//   "BowlingBomb_fire": the rolling ball in its cell, frames 1 right, 2 up, 3 left, 4 down.
class ToyWeaponArt {
public:
    static constexpr int JET_FRAMES = 14;
    static constexpr int THROW_FRAMES = 12;

    static void registerSymbols();
};

}  // namespace art
