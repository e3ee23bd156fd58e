#pragma once
#include "art/style/Palette.h"

namespace rt {
class Graphics;
}

namespace art {

// The pictures of the items: one picture per power-up, weapon, ride and the coin, drawn about
// the origin within a 20 x 20 box, so that one picture serves the item tile on the board and
// the small weapon picture of the uses counter at any scale.
class ItemPictogram {
public:
    enum class Kind {
        ExtraBomb,
        BlastPower,
        Speed,
        Life,
        KickShoes,
        Invincibility,
        Shield,
        Coin,
        Hammer,
        Launcher,
        LaserGun,
        Flamer,
        WaterGun,
        Grenade,
        BowlingBall,
        NinjaStars,
        PowerFist,
        Motorcycle,
        Car,
        Frog,
        Dragon,
    };
    // What the tile's rim tells: power-ups blue, weapons red, rides green, the coin gold.
    enum class Family { PowerUp, Weapon, Ride, Coin };

    static Family familyOf(Kind kind);
    static Palette::Rgb rimOf(Family family);
    static void paint(rt::Graphics& g, Kind kind);
};

}  // namespace art
