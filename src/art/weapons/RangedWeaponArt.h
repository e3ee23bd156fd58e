#pragma once
#include <memory>
#include <string>

#include "art/style/SymbolKit.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace rt {
class Graphics;
class Timeline;
}  // namespace rt

namespace art {

// The art of the thrown and fired weapons, by linkage name (F = "_Up", "_Down", "_Left",
// "_Right"):
//   held art "Grenade"F, "ninjial"F, "launcher"F, "lasergun"F, "thrower"F and the race's
//   "speedgun"F: one walk cycle (8 frames) following the hand; the laser and flame guns hold a
//   "gunpoint" child at the muzzle;
//   "Grenade"F"_Play": the lob two cells ahead, taking itself off at frame 21 (22 frames);
//   "launcher"F"_Play": the launch, the rocket leaving on its last frame;
//   "lasergun_Play": the charge at the gun point; "laserCartoon": the 12 beam pieces;
//   "thrower"F"_Play": holds "fire_Play", the jet growing to 90 px along the facing;
//   "ninjialBomb_fire" and "launcherBomb": the shots, frames 1 right, 2 up, 3 left, 4 down.
class RangedWeaponArt {
public:
    static constexpr int GRENADE_THROW_FRAMES = 22;
    static constexpr int GRENADE_GONE_FRAME = 21;
    static constexpr int LAUNCH_FRAMES = 10;
    static constexpr int CHARGE_FRAMES = 14;
    static constexpr int FLAME_FRAMES = 24;

    static void registerSymbols();

    // For the other weapons' art, drawn pointing right like these: the turn of a facing, the
    // hand's place in the robot's cell on the first walk frame, and a held piece following
    // the hand through the walk (with a "gunpoint" child at `muzzle` when given).
    static rt::Matrix turnOf(const std::string& facing);
    static rt::Point handOf(const std::string& facing);
    static std::shared_ptr<const rt::Timeline> heldClip(const std::string& facing,
                                                        const SymbolKit::Paint& paint,
                                                        const rt::Point* muzzle);

    // A jet that grows to `reach` pixels along x over its first `grow` frames (eased by
    // `ease`) and goes on over `frames` frames; `paint` draws it at a length and frame.
    struct Jet {
        int frames, grow;
        double reach, ease;
        void (*paint)(rt::Graphics& g, double length, double phase);
    };
    // The play clips name + F + "_Play": each holds "fire_Play", one jet clip shared by the
    // facings, turned to its facing.
    static void registerJetPlay(const std::string& name, const Jet& jet);
};

}  // namespace art
