#pragma once

namespace rt {
class Graphics;
}

namespace art {

// Vector drawing of the thrown and fired weapons and their shots. Everything is drawn pointing
// right (+x); the clips turn or mirror it for the other facings. Held pieces are drawn about
// the grip at (0, 0).
class RangedWeaponPainter {
public:
    // Where the held guns' shots leave, from the grip (pointing right).
    static constexpr double LASER_MUZZLE_X = 8.5, LASER_MUZZLE_Y = -2.5;
    static constexpr double FLAMER_MUZZLE_X = 9, FLAMER_MUZZLE_Y = -1.5;
    // Length of one beam piece before stretching: the start piece is 6 px, the middle 10 px.
    static constexpr double BEAM_START = 6, BEAM_MIDDLE = 10, BEAM_END = 9;
    // The flame's full reach.
    static constexpr double FLAME_REACH = 90;

    // A hand grenade centred on (0, 0), radius about `r`.
    static void grenade(rt::Graphics& g, double r);
    // A four-bladed throwing star centred on (0, 0), turned by `degrees`.
    static void shuriken(rt::Graphics& g, double r, double degrees);
    // The rocket tube carried on the shoulder, muzzle to the right; `recoil` slides it back.
    static void launcherTube(rt::Graphics& g, double recoil);
    // A rocket centred on (0, 0), nose to the right, about 20 px long.
    static void rocket(rt::Graphics& g);
    // The rocket's exhaust trailing left from x = 0, flickering with `phase`.
    static void exhaust(rt::Graphics& g, double phase);
    // A muzzle blast at (0, 0) opening to the right, t in [0, 1]; smoke drifting back.
    static void muzzleBlast(rt::Graphics& g, double t);
    // The laser pistol: grip at (0, 0), emitter at the muzzle point.
    static void laserGun(rt::Graphics& g);
    // The flame thrower: fuel tank behind the grip, nozzle tip at the muzzle point.
    static void flameGun(rt::Graphics& g);
    // The race's radar speed gun: a yellow box on a pistol grip, the lens horn ahead and a
    // lit read-out behind. It never fires, so it has no muzzle point.
    static void speedGun(rt::Graphics& g);
    // The laser's charge at (0, 0), t in [0, 1]: gathering sparks, then a bright ball.
    static void laserCharge(rt::Graphics& g, double t, int frame);
    // Laser beam pieces on the beam's centre line y = 0, running from x = 0 to the right.
    static void beamStart(rt::Graphics& g);
    static void beamMiddle(rt::Graphics& g);
    static void beamEnd(rt::Graphics& g);
    // A jet of flame from x = 0 to x = `length` on the line y = 0, burning at `phase`. Its
    // drawn bounds run exactly from 0 to `length` along the jet.
    static void flameJet(rt::Graphics& g, double length, double phase);
    // A speed streak behind a flying shot: from x = -len to 0 about y = 0.
    static void streak(rt::Graphics& g, double len, double alpha);
};

}  // namespace art
