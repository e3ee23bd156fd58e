#pragma once
#include <array>
#include <cstdint>

namespace art {

// Colours of the art: the outline ink, the robots' paint colours, the worlds' palettes and the
// screens' button colours, plus the shade arithmetic every drawing helper uses, so that a
// highlight or a shade is always derived the same way from its base colour.
class Palette {
public:
    using Rgb = std::uint32_t;  // 0xRRGGBB

    static constexpr Rgb OUTLINE = 0x2b1d12;
    static constexpr Rgb WHITE = 0xffffff;
    // The weapons' materials, the same on the item icons and in the robots' hands.
    static constexpr Rgb STEEL = 0xc3ccd6;
    static constexpr Rgb WOOD = 0xa0673a;
    static constexpr Rgb WEAPON_RED = 0xe63946;

    // Paint colour of each robot character 0..5.
    static constexpr std::array<Rgb, 6> ROBOT = {0x09CEFF, 0xFE45A0, 0x35DE28,
                                                 0xFF8409, 0xA506F0, 0x332D2D};

    struct World {
        Rgb floor;
        Rgb floorDetail;  // second floor colour: checker, planks' lines, runner, patches, cracks
        Rgb wall;
        Rgb wallDetail;  // trim or marks on the walls
        Rgb box;
        Rgb accent;
    };
    static constexpr World RESTAURANT{0xf3e3c3, 0xe4cfa5, 0xc8553d, 0x8f3a29, 0xb07a43, 0x2e86ab};
    static constexpr World BASKETBALL{0xd9a066, 0xffffff, 0x3a4d6b, 0x2a3850, 0xe76f51, 0xf4a261};
    static constexpr World WEDDING{0xf7e1e6, 0xb23a48, 0xe9ecef, 0xd4af37, 0x9bc1bc, 0xd4af37};
    static constexpr World MYSTERIOUS{0x6a994e, 0x386641, 0x4a5a3a, 0x33402a, 0xbc4749, 0xa7c957};
    static constexpr World CAVERN{0x4b4453, 0x2f2b36, 0x6d6875, 0x4e4a55, 0xb5838d, 0xff6b35};
    static constexpr World EGYPT{0xe9c46a, 0xd4a373, 0xc07f3a, 0x8a5a28, 0x8d5b4c, 0x2a9d8f};

    // Button pills of the screens (up fill; the other states derive from it).
    static constexpr Rgb BUTTON = 0x2e86ab;
    static constexpr Rgb BUTTON_DISABLED = 0x9a9a9a;

    // Channel-wise mix of two colours; t = 0 gives a, t = 1 gives b (t is clamped).
    static Rgb mix(Rgb a, Rgb b, double t);
    // Towards white / black by the amount t in [0, 1].
    static Rgb lighter(Rgb c, double t) { return mix(c, WHITE, t); }
    static Rgb darker(Rgb c, double t) { return mix(c, 0x000000, t); }
    // The outline that goes with a fill: a dark shade of it, never lighter than the ink's weight.
    static Rgb outlineFor(Rgb fill) { return mix(fill, OUTLINE, 0.75); }
};

}  // namespace art
