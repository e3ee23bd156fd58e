#pragma once

namespace rt {
class Graphics;
}

namespace art {

// Vector drawing of the water gun and the bowling ball. Like the other weapons, everything is
// drawn pointing right (+x) and turned by the clips; held pieces about the grip at (0, 0).
class ToyWeaponPainter {
public:
    // Where the water leaves the held gun, from the grip (pointing right).
    static constexpr double WATER_MUZZLE_X = 10, WATER_MUZZLE_Y = -2.5;
    // The jet's full reach and its width across.
    static constexpr double JET_REACH = 150, JET_WIDTH = 12;
    static constexpr double BALL_RADIUS = 8.5;

    // The water pistol: blue body, yellow tank on top, orange nozzle at the muzzle point.
    static void waterGun(rt::Graphics& g);
    // A jet of water from x = 0 to x = `length` on the line y = 0 at `phase`. Its drawn bounds
    // run exactly from 0 to `length` along it and JET_WIDTH across.
    static void waterJet(rt::Graphics& g, double length, double phase);
    // A bowling ball of radius r about (0, 0), rolled `turn` radians along (dx, dy), one of
    // the four unit steps: its finger holes come over from behind and go down ahead, while the
    // light stays at the upper left.
    static void bowlingBall(rt::Graphics& g, double r, double turn, int dx = 1, int dy = 0);
};

}  // namespace art
