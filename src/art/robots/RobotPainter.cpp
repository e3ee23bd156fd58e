#include "art/robots/RobotPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/style/Palette.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using Rgb = std::uint32_t;
using Facing = RobotPainter::Facing;

constexpr Rgb VISOR = 0x1f2a3a;
constexpr Rgb EYE = 0xe8fbff;
constexpr Rgb STEEL = 0xc3ccd6;
constexpr Rgb GOLD = 0xf4c430;
constexpr Rgb CAPE = 0xc81d25;
constexpr Rgb SCARF = 0xe63946;
constexpr Rgb SCARF_STRIPE = 0xfff1d6;
constexpr Rgb HAT = 0x2b2b3a;
constexpr Rgb SHOE = 0xe63946;
constexpr Rgb FOOT = 0x3b3f4a;
constexpr Rgb SHIELD = 0x3a86ff;

Rgb ink(Rgb fill) {
    return Palette::darker(fill, 0.55);
}
Rgb shade(Rgb fill) {
    return Palette::darker(fill, 0.22);
}
// The dark character needs a stronger highlight to read at all.
Rgb shine(Rgb fill) {
    return Palette::lighter(fill, fill == 0x332D2D ? 0.35 : 0.5);
}

// Filled shape with the 1 px outline of the robots.
void solid(rt::Graphics& g, Rgb fill) {
    g.lineStyle(1, ink(fill));
    g.beginFill(fill);
}
// Highlight or shade inside a shape: no outline.
void flat(rt::Graphics& g, Rgb fill, double alpha = 1) {
    g.lineStyle();
    g.beginFill(fill, alpha);
}

void polygon(rt::Graphics& g, std::initializer_list<std::array<double, 2>> pts) {
    bool first = true;
    for (const auto& p : pts) {
        if (first)
            g.moveTo(p[0], p[1]);
        else
            g.lineTo(p[0], p[1]);
        first = false;
    }
    g.lineTo(pts.begin()->at(0), pts.begin()->at(1));
    g.endFill();
}

// The head of each character: its outline box, where its top is for headwear, and its own
// silhouette feature.
struct Head {
    double left, top, width, height;
};
constexpr std::array<Head, RobotPainter::CHARACTERS> HEADS = {{
    {6, 3, 18, 13.5},  // 0 round dome with an antenna
    {6, 3.5, 18, 13},  // 1 round with cat ears
    {5.5, 3, 19, 13},  // 2 box with bolts
    {5, 4, 20, 12},    // 3 wide capsule with a crest
    {7, 1.5, 16, 15},  // 4 egg with two antennae
    {6, 3, 18, 13},    // 5 octagon with fins
}};

void paintHeadShape(rt::Graphics& g, int robot, Rgb c) {
    const Head& h = HEADS[robot];
    const double r = h.left + h.width;
    switch (robot) {
        case 1: {  // ears behind the head
            solid(g, c);
            polygon(g, {{7, 8}, {7.5, 0.8}, {13, 4.5}});
            solid(g, c);
            polygon(g, {{23, 8}, {22.5, 0.8}, {17, 4.5}});
            flat(g, Palette::lighter(c, 0.55));
            polygon(g, {{8.3, 6.5}, {8.6, 2.6}, {11.5, 4.6}});
            flat(g, Palette::lighter(c, 0.55));
            polygon(g, {{21.7, 6.5}, {21.4, 2.6}, {18.5, 4.6}});
            solid(g, c);
            g.drawEllipse(h.left, h.top, h.width, h.height);
            g.endFill();
            break;
        }
        case 2:
            solid(g, STEEL);
            g.drawCircle(h.left - 0.2, 10, 1.7);
            g.drawCircle(r + 0.2, 10, 1.7);
            g.endFill();
            solid(g, c);
            g.drawRoundRect(h.left, h.top, h.width, h.height, 6);
            g.endFill();
            break;
        case 3:
            solid(g, shade(c));
            polygon(g, {{11, 5}, {12, 0.8}, {14, 4.2}, {15, 0.2}, {16, 4.2}, {18, 0.8}, {19, 5}});
            solid(g, c);
            g.drawRoundRect(h.left, h.top, h.width, h.height, 12);
            g.endFill();
            break;
        case 4:
            g.lineStyle(1, ink(c));
            g.moveTo(11.5, 3);
            g.lineTo(8.5, 0.4);
            g.moveTo(18.5, 3);
            g.lineTo(21.5, 0.4);
            solid(g, shine(c));
            g.drawCircle(8.3, 0.6, 1.3);
            g.drawCircle(21.7, 0.6, 1.3);
            g.endFill();
            solid(g, c);
            g.drawEllipse(h.left, h.top, h.width, h.height);
            g.endFill();
            break;
        case 5:
            solid(g, shade(c));
            polygon(g, {{6.5, 7.5}, {3, 9.5}, {6.5, 11.5}});
            solid(g, shade(c));
            polygon(g, {{23.5, 7.5}, {27, 9.5}, {23.5, 11.5}});
            solid(g, c);
            polygon(
                g,
                {{10, 3}, {20, 3}, {24, 6.5}, {24, 12.5}, {20, 16}, {10, 16}, {6, 12.5}, {6, 6.5}});
            break;
        default:
            g.lineStyle(1, ink(c));
            g.moveTo(15, 3);
            g.lineTo(15, 1.2);
            solid(g, Palette::lighter(c, 0.6));
            g.drawCircle(15, 1.2, 1.5);
            g.endFill();
            solid(g, c);
            g.drawEllipse(h.left, h.top, h.width, h.height);
            g.endFill();
            break;
    }
    // one highlight and one shade on every head
    flat(g, shine(c), 0.8);
    g.drawEllipse(h.left + 2.5, h.top + 1.2, h.width * 0.35, h.height * 0.22);
    g.endFill();
    const double bottom = h.top + h.height;
    flat(g, shade(c), 0.9);
    g.moveTo(h.left + 3, bottom - 3);
    g.curveTo(15, bottom + 0.6, r - 3, bottom - 3);
    g.curveTo(15, bottom - 1.4, h.left + 3, bottom - 3);
    g.endFill();
}

void paintFace(rt::Graphics& g, int robot, Facing facing, Rgb c) {
    const Rgb visor = robot == 5 ? 0xd62839 : VISOR;
    if (facing == Facing::Up) {
        // back of the head: a seam and a round vent
        g.lineStyle(1, shade(c));
        g.moveTo(15, 5);
        g.lineTo(15, 9);
        flat(g, shade(c));
        g.drawCircle(15, 11.5, 2.2);
        g.endFill();
        g.lineStyle(1, ink(c));
        g.moveTo(13.8, 11.5);
        g.lineTo(16.2, 11.5);
        return;
    }
    const bool side = facing == Facing::Side;
    solid(g, visor);
    if (side)
        g.drawRoundRect(14.5, 7.5, 9.5, 6, 5);
    else
        g.drawRoundRect(8.5, 7.5, 13, 6, 5);
    g.endFill();
    flat(g, EYE);
    if (side) {
        g.drawEllipse(19, 8.6, 2.8, 3.6);
    } else {
        g.drawEllipse(10.6, 8.6, 2.8, 3.6);
        g.drawEllipse(16.6, 8.6, 2.8, 3.6);
    }
    g.endFill();
    flat(g, 0xffffff);
    if (side)
        g.drawCircle(20.9, 9.4, 0.6);
    else {
        g.drawCircle(12.5, 9.4, 0.6);
        g.drawCircle(18.5, 9.4, 0.6);
    }
    g.endFill();
}

void paintTorso(rt::Graphics& g, Facing facing, Rgb c) {
    const bool side = facing == Facing::Side;
    const double x = side ? 10 : 9, w = side ? 10 : 12;
    solid(g, c);
    g.drawRoundRect(x, 15, w, 9, 6);
    g.endFill();
    flat(g, shade(c));
    g.drawRoundRect(x + 1.5, 21, w - 3, 2.3, 2.3);
    g.endFill();
    flat(g, shine(c), 0.8);
    g.drawEllipse(x + 1.5, 16, w * 0.35, 2.4);
    g.endFill();
    if (facing == Facing::Down) {
        solid(g, Palette::lighter(c, 0.75));
        g.drawCircle(15, 19.3, 1.8);
        g.endFill();
    } else if (side) {
        solid(g, Palette::lighter(c, 0.75));
        g.drawCircle(17.6, 19.3, 1.3);
        g.endFill();
    } else {
        g.lineStyle(1, shade(c));
        g.moveTo(13, 18.2);
        g.lineTo(17, 18.2);
        g.moveTo(13, 20);
        g.lineTo(17, 20);
    }
}

void paintHands(rt::Graphics& g, Facing facing, Rgb c, bool front) {
    solid(g, shade(c));
    if (facing == Facing::Side) {
        const auto a = front ? RobotPainter::hand(facing) : RobotPainter::offHand(facing);
        g.drawCircle(a.x, a.y, 2.5);
    } else if (front) {
        g.drawCircle(7.3, 20, 2.6);
        g.drawCircle(22.7, 20, 2.6);
    }
    g.endFill();
}

// --- outfits. Each is drawn in two layers: behind the body (capes) and in front of it.

void capeBehind(rt::Graphics& g, Facing facing) {
    solid(g, CAPE);
    if (facing == Facing::Side)
        polygon(g, {{13, 15}, {4, 25.5}, {9, 26.5}, {15, 24}});
    else
        polygon(g, {{8.5, 14.5}, {21.5, 14.5}, {26.5, 25.5}, {15, 27}, {3.5, 25.5}});
}

void capeFront(rt::Graphics& g, Facing facing) {
    if (facing == Facing::Up) {
        solid(g, CAPE);
        g.moveTo(9.5, 15);
        g.lineTo(20.5, 15);
        g.lineTo(24, 25.5);
        g.curveTo(15, 27.5, 6, 25.5);
        g.lineTo(9.5, 15);
        g.endFill();
        g.lineStyle(1, Palette::darker(CAPE, 0.3));
        g.moveTo(13, 17);
        g.lineTo(12, 25);
        g.moveTo(17, 17);
        g.lineTo(18, 25);
        return;
    }
    solid(g, GOLD);
    g.drawCircle(facing == Facing::Side ? 14 : 15, 15.6, 1.4);
    g.endFill();
}

void hat(rt::Graphics& g, double top) {
    solid(g, HAT);
    g.drawRoundRect(10.5, top - 7.5, 9, 7.5, 2.5);
    g.endFill();
    flat(g, 0xd62839);
    g.drawRect(11, top - 3, 8, 1.6);
    g.endFill();
    solid(g, HAT);
    g.drawEllipse(7.5, top - 1.5, 15, 3.4);
    g.endFill();
    flat(g, 0x5a5a70, 0.9);
    g.drawRect(12, top - 6.5, 1.5, 3);
    g.endFill();
}

void crown(rt::Graphics& g, double top) {
    solid(g, GOLD);
    polygon(g, {{9.5, top + 1.8},
                {9, top - 4.5},
                {12.2, top - 1.5},
                {15, top - 6},
                {17.8, top - 1.5},
                {21, top - 4.5},
                {20.5, top + 1.8}});
    flat(g, 0xe63946);
    g.drawCircle(15, top - 0.3, 1.2);
    g.endFill();
    flat(g, 0x3a86ff);
    g.drawCircle(11.3, top + 0.3, 0.8);
    g.drawCircle(18.7, top + 0.3, 0.8);
    g.endFill();
    flat(g, 0xfff3b0);
    g.drawCircle(15, top - 6, 0.9);
    g.drawCircle(9, top - 4.5, 0.8);
    g.drawCircle(21, top - 4.5, 0.8);
    g.endFill();
}

void helmet(rt::Graphics& g, Facing facing, double top) {
    const bool side = facing == Facing::Side;
    solid(g, 0xe63946);  // plume
    if (side)
        g.drawEllipse(8, top - 5, 8, 4.5);
    else
        g.drawEllipse(12.5, top - 6, 5, 6.5);
    g.endFill();
    solid(g, STEEL);
    g.moveTo(4.8, 8.5);
    g.curveTo(4.5, top - 2.5, 15, top - 2.5);
    g.curveTo(25.5, top - 2.5, 25.2, 8.5);
    g.lineTo(4.8, 8.5);
    g.endFill();
    flat(g, 0xffffff, 0.7);
    g.drawEllipse(8, top - 0.5, 5, 2.2);
    g.endFill();
    solid(g, Palette::darker(STEEL, 0.15));
    g.drawRoundRect(4.3, 6.6, 21.4, 2.4, 2.4);
    g.endFill();
    if (facing == Facing::Down) {  // nose guard
        solid(g, Palette::darker(STEEL, 0.15));
        g.drawRoundRect(14, 7, 2, 4.5, 1.5);
        g.endFill();
    }
}

void scarf(rt::Graphics& g, Facing facing) {
    // the loose end flies out in the wind, past the body's outline
    solid(g, SCARF);
    if (facing == Facing::Side)
        polygon(g, {{11, 15}, {3.5, 16.5}, {1.5, 20}, {4.5, 18.8}, {11.5, 17.5}});
    else if (facing == Facing::Up)
        polygon(g, {{12, 16}, {4, 14.5}, {2, 18}, {5, 17.2}, {12.5, 18}});
    else
        polygon(g, {{18, 16}, {26, 14.5}, {28, 18}, {25, 17.2}, {17.5, 18}});
    flat(g, SCARF_STRIPE);
    if (facing == Facing::Down)
        g.drawRect(24, 15, 1.2, 2.6);
    else
        g.drawRect(facing == Facing::Up ? 4.8 : 4.2, 15.3, 1.2, 2.6);
    g.endFill();
    const bool side = facing == Facing::Side;
    solid(g, SCARF);
    g.drawRoundRect(side ? 9.5 : 8, 14.6, side ? 11 : 14, 3.8, 3.8);
    g.endFill();
    flat(g, SCARF_STRIPE);
    for (double x : {11.0, 15.0, 19.0}) g.drawRect(x - 0.6, 15.2, 1.2, 2.7);
    g.endFill();
}

void armour(rt::Graphics& g, Facing facing) {
    const bool side = facing == Facing::Side;
    g.lineStyle(1, 0xa8861a);
    g.beginFill(STEEL);
    if (side)
        g.drawRoundRect(8, 15, 13.5, 8.5, 4);
    else
        g.drawRoundRect(7.8, 15, 14.4, 8.5, 4);
    g.endFill();
    flat(g, 0xffffff, 0.6);
    g.drawEllipse(side ? 11.5 : 10.8, 16, 3.5, 2);
    g.endFill();
    if (facing == Facing::Down) {
        solid(g, GOLD);
        polygon(g, {{15, 16.8}, {16.8, 19}, {15, 21.2}, {13.2, 19}});
    }
    // shoulder pads
    g.lineStyle(1, 0xa8861a);
    g.beginFill(Palette::darker(STEEL, 0.1));
    if (side) {
        g.drawEllipse(15, 14.2, 9, 5);
    } else {
        g.drawEllipse(3.2, 14.6, 8, 4.6);
        g.drawEllipse(18.8, 14.6, 8, 4.6);
    }
    g.endFill();
}

// --- rides

constexpr Rgb MOTO = 0xe63946;
constexpr Rgb TYRE = 0x2b2d42;
constexpr Rgb KART = 0xffd166;
constexpr Rgb DRAGON = 0x52b788;
constexpr Rgb WING = 0x9d4edd;
constexpr Rgb FROG = 0x70c94a;

void wheel(rt::Graphics& g, double x, double y, double r, bool side) {
    solid(g, TYRE);
    if (side)
        g.drawCircle(x, y, r);
    else
        g.drawRoundRect(x - r * 0.45, y - r, r * 0.9, r * 2, r * 0.9);
    g.endFill();
    if (side) {
        solid(g, STEEL);
        g.drawCircle(x, y, r * 0.45);
        g.endFill();
    }
}

void eyeBall(rt::Graphics& g, double x, double y, double r, Rgb lid) {
    solid(g, lid);
    g.drawCircle(x, y, r);
    g.endFill();
    flat(g, 0xffffff);
    g.drawCircle(x, y, r * 0.7);
    g.endFill();
    flat(g, 0x1b1b1b);
    g.drawCircle(x, y + r * 0.1, r * 0.38);
    g.endFill();
}

void motorcycle(rt::Graphics& g, Facing f, int pose, bool front) {
    const double bob = pose ? 0.6 : 0;
    if (f == Facing::Side) {
        if (front) {
            solid(g, MOTO);
            polygon(g, {{18, 19 + bob}, {25, 17.5 + bob}, {26, 21 + bob}, {19, 23 + bob}});
            g.lineStyle(1.2, 0x3b3f4a);
            g.moveTo(23, 18 + bob);
            g.lineTo(21, 14.5 + bob);
            flat(g, 0xfff3b0);
            g.drawCircle(26, 19.5 + bob, 1.3);
            g.endFill();
            return;
        }
        wheel(g, 7, 25, 4.2, true);
        wheel(g, 23.5, 25, 4.2, true);
        solid(g, MOTO);
        g.drawRoundRect(6, 19.5 + bob, 18, 5, 4);
        g.endFill();
        solid(g, 0x3b3f4a);
        g.drawRoundRect(8, 18 + bob, 9, 2.6, 2.6);
        g.endFill();
        return;
    }
    if (front) {
        solid(g, MOTO);
        g.drawRoundRect(9.5, 20 + bob, 11, 6, 5);
        g.endFill();
        g.lineStyle(1.3, 0x3b3f4a);
        g.moveTo(5, 18.5 + bob);
        g.lineTo(25, 18.5 + bob);
        if (f == Facing::Down) {
            flat(g, 0xfff3b0);
            g.drawCircle(15, 22.5 + bob, 1.8);
            g.endFill();
        } else {
            flat(g, 0xff4d4d);
            g.drawRoundRect(13, 22 + bob, 4, 1.6, 1);
            g.endFill();
        }
        return;
    }
    wheel(g, 15, 25.5, 4, false);
}

void kart(rt::Graphics& g, Facing f, int pose, bool front) {
    const double bob = pose ? 0.5 : 0;
    const bool side = f == Facing::Side;
    if (!front) {
        if (side) {
            wheel(g, 7.5, 25.5, 3.3, true);
            wheel(g, 22.5, 25.5, 3.3, true);
        } else {
            wheel(g, 5, 25, 3.2, false);
            wheel(g, 25, 25, 3.2, false);
        }
        return;
    }
    solid(g, KART);
    if (side) {
        g.moveTo(3, 19 + bob);
        g.lineTo(21, 19 + bob);
        g.curveTo(27, 19 + bob, 27.5, 24 + bob);
        g.lineTo(3, 24.5 + bob);
        g.lineTo(3, 19 + bob);
        g.endFill();
    } else {
        g.drawRoundRect(4, 18.5 + bob, 22, 7, 5);
        g.endFill();
    }
    flat(g, Palette::lighter(KART, 0.5), 0.9);
    g.drawRoundRect(side ? 5 : 6, 19.5 + bob, side ? 10 : 9, 1.6, 1.6);
    g.endFill();
    flat(g, shade(KART));
    g.drawRoundRect(side ? 4 : 5.5, 23 + bob, side ? 22 : 19, 1.6, 1.6);
    g.endFill();
    if (f == Facing::Down) {
        flat(g, 0xfff3b0);
        g.drawCircle(8, 21.5 + bob, 1.3);
        g.drawCircle(22, 21.5 + bob, 1.3);
        g.endFill();
    } else if (f == Facing::Up) {
        flat(g, 0xff4d4d);
        g.drawCircle(8, 21.5 + bob, 1.1);
        g.drawCircle(22, 21.5 + bob, 1.1);
        g.endFill();
    }
}

void dragon(rt::Graphics& g, Facing f, int pose, bool front) {
    const double flap = pose ? 2 : 0;
    const bool side = f == Facing::Side;
    if (!front) {
        solid(g, WING);  // wings
        if (side) {
            polygon(g, {{12, 18}, {4, 9 + flap}, {6.5, 15}, {3, 16 + flap}, {11, 21}});
        } else {
            polygon(g, {{9, 19}, {1, 11 + flap}, {3, 17}, {0.5, 19 + flap}, {8, 22}});
            solid(g, WING);
            polygon(g, {{21, 19}, {29, 11 + flap}, {27, 17}, {29.5, 19 + flap}, {22, 22}});
        }
        solid(g, DRAGON);  // body and tail
        if (side) {
            polygon(g, {{8, 22}, {1.5, 25}, {4, 21.5}});
            solid(g, DRAGON);
        }
        g.drawEllipse(5, 18.5, 20, 9.5);
        g.endFill();
        flat(g, Palette::lighter(DRAGON, 0.45));
        g.drawEllipse(side ? 9 : 10, 23.5, side ? 12 : 10, 3.5);
        g.endFill();
        return;
    }
    if (f == Facing::Up) {
        solid(g, DRAGON);
        polygon(g, {{13, 25}, {15, 29.5}, {17, 25}});
        return;
    }
    // the head: in front of the rider facing down, at the front facing sideways
    const double hx = side ? 24 : 15, hy = side ? 19.5 : 24.5;
    solid(g, DRAGON);
    g.drawEllipse(hx - 4.5, hy - 3.5, 9, 7);
    g.endFill();
    solid(g, 0xffd166);
    polygon(g, {{hx - 3, hy - 3}, {hx - 4, hy - 6}, {hx - 1.5, hy - 3.4}});
    solid(g, 0xffd166);
    polygon(g, {{hx + 3, hy - 3}, {hx + 4, hy - 6}, {hx + 1.5, hy - 3.4}});
    flat(g, 0x1b1b1b);
    g.drawCircle(hx - (side ? 0 : 2), hy - 0.8, 0.9);
    if (!side) g.drawCircle(hx + 2, hy - 0.8, 0.9);
    g.endFill();
    flat(g, shade(DRAGON));
    g.drawEllipse(hx - 2 + (side ? 2 : 0), hy + 1.2, 4, 1.6);
    g.endFill();
}

void frog(rt::Graphics& g, Facing f, int pose, bool front) {
    const double squash = pose ? 0.8 : 0;
    const bool side = f == Facing::Side;
    if (!front) {
        solid(g, FROG);
        g.drawEllipse(3, 16 + squash, 24, 12.5 - squash);
        g.endFill();
        flat(g, Palette::lighter(FROG, 0.5));
        g.drawEllipse(side ? 12 : 8, 23, side ? 13 : 14, 4.5);
        g.endFill();
        flat(g, shade(FROG));  // spots
        g.drawCircle(6.5, 20, 1.3);
        g.drawCircle(23.5, 21, 1.1);
        g.endFill();
        return;
    }
    if (f == Facing::Up) {
        solid(g, FROG);  // back legs
        g.drawEllipse(2, 24, 7, 4.5);
        g.drawEllipse(21, 24, 7, 4.5);
        g.endFill();
        return;
    }
    if (side) {
        eyeBall(g, 23, 16.5 + squash, 2.8, FROG);
        g.lineStyle(1, ink(FROG));
        g.moveTo(20, 23.5);
        g.curveTo(24, 25, 27, 22);
        return;
    }
    eyeBall(g, 5.5, 17 + squash, 3, FROG);
    eyeBall(g, 24.5, 17 + squash, 3, FROG);
    g.lineStyle(1, ink(FROG));
    g.moveTo(9, 25.5);
    g.curveTo(15, 28.5, 21, 25.5);
}

}  // namespace

void RobotPainter::paintRide(rt::Graphics& g, const std::string& ride, Facing facing, int pose,
                             bool front) {
    if (ride == "_Plane")
        motorcycle(g, facing, pose, front);
    else if (ride == "_Car")
        kart(g, facing, pose, front);
    else if (ride == "_Dragon")
        dragon(g, facing, pose, front);
    else if (ride == "_Frog")
        frog(g, facing, pose, front);
}

double RobotPainter::riderLift(const std::string& ride) {
    if (ride == "_Frog") return 7;
    if (ride == "_Dragon") return 5;
    if (ride == "_Plane") return 4;
    if (ride == "_Car") return 3;
    return 0;
}

std::uint32_t RobotPainter::colour(int robot) {
    return Palette::ROBOT[static_cast<std::size_t>(std::clamp(robot, 0, CHARACTERS - 1))];
}

void RobotPainter::paintShadow(rt::Graphics& g) {
    g.lineStyle();
    g.beginFill(0x000000, 0.12);
    g.drawEllipse(4, 24.5, 22, 6);
    g.endFill();
    g.beginFill(0x000000, 0.16);
    g.drawEllipse(7, 25.5, 16, 4);
    g.endFill();
}

void RobotPainter::paintFoot(rt::Graphics& g, int robot, Facing facing, bool kick) {
    (void)robot;
    const bool side = facing == Facing::Side;
    const double w = side ? 7.5 : 6.5, h = 4.2;
    if (kick) {
        solid(g, SHOE);
        g.drawEllipse(-w / 2 - 0.5, -h / 2 - 0.3, w + 1, h + 0.8);
        g.endFill();
        flat(g, 0xffffff);
        g.drawRect(-w / 2, h / 2 - 1.2, w, 1);
        g.endFill();
        flat(g, 0xffffff, 0.8);
        g.drawCircle(side ? 1.5 : 0, -0.6, 0.8);
        g.endFill();
        return;
    }
    solid(g, FOOT);
    g.drawEllipse(-w / 2 + (side ? 0.8 : 0), -h / 2, w, h);
    g.endFill();
    flat(g, 0x6b7080, 0.9);
    g.drawEllipse(-w / 4, -h / 2 + 0.6, w / 2, 1.3);
    g.endFill();
}

void RobotPainter::paintBody(rt::Graphics& g, const Look& look) {
    const int robot = std::clamp(look.robot, 0, CHARACTERS - 1);
    const Rgb c = colour(robot);
    const Facing f = look.facing;
    const double top = HEADS[robot].top;
    if (look.cloth == 2) capeBehind(g, f);
    if (f == Facing::Side) paintHands(g, f, c, false);
    paintTorso(g, f, c);
    if (look.cloth == 6) armour(g, f);
    if (look.cloth == 2) capeFront(g, f);
    paintHands(g, f, c, true);
    if (look.cloth == 5) scarf(g, f);
    paintHeadShape(g, robot, c);
    paintFace(g, robot, f, c);
    switch (look.cloth) {
        case 1:
            hat(g, top);
            break;
        case 3:
            crown(g, top);
            break;
        case 4:
            helmet(g, f, top);
            break;
        default:
            break;
    }
}

void RobotPainter::paintShield(rt::Graphics& g, Facing facing) {
    if (facing == Facing::Side) {
        solid(g, SHIELD);
        g.drawEllipse(-2.5, -5.5, 5, 11);
        g.endFill();
        flat(g, Palette::lighter(SHIELD, 0.5));
        g.drawEllipse(-1.2, -3.5, 2, 7);
        g.endFill();
        return;
    }
    const bool back = facing == Facing::Up;
    solid(g, back ? Palette::darker(SHIELD, 0.35) : SHIELD);
    g.drawCircle(0, 0, 5.2);
    g.endFill();
    g.lineStyle(1, back ? Palette::darker(SHIELD, 0.1) : Palette::lighter(SHIELD, 0.55));
    g.drawCircle(0, 0, 3.6);
    if (!back) {
        flat(g, 0xffffff);
        polygon(g, {{0, -2.6},
                    {0.8, -0.8},
                    {2.6, -0.7},
                    {1.2, 0.5},
                    {1.7, 2.4},
                    {0, 1.3},
                    {-1.7, 2.4},
                    {-1.2, 0.5},
                    {-2.6, -0.7},
                    {-0.8, -0.8}});
    }
}

void RobotPainter::paintInvincibilityBurst(rt::Graphics& g, double t) {
    static constexpr std::array<Rgb, 6> RAINBOW = {0xFF0000, 0xFF7F00, 0xFFFF00,
                                                   0x00FF00, 0x00BFFF, 0x7F00FF};
    const double cx = 15, cy = 16, fade = 1 - t * t;
    const double radius = 4 + 14 * t;
    for (std::size_t i = 0; i < RAINBOW.size(); ++i) {
        const double r = radius - static_cast<double>(i) * 1.4;
        if (r < 1) break;
        g.lineStyle(1.6, RAINBOW[i], 0.85 * fade);
        g.drawCircle(cx, cy, r);
    }
    g.lineStyle(1, 0xffffff, fade);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + t * 2.5, r = radius + 2 + (i % 2) * 3;
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.9;
        const double s = 1.2 + 1.4 * std::sin((t * 3 + i * 0.37) * M_PI) * (i % 2 ? 1 : 0.6);
        g.beginFill(0xfff3b0, fade);
        g.moveTo(x, y - 2 * s);
        g.lineTo(x + 0.6 * s, y - 0.6 * s);
        g.lineTo(x + 2 * s, y);
        g.lineTo(x + 0.6 * s, y + 0.6 * s);
        g.lineTo(x, y + 2 * s);
        g.lineTo(x - 0.6 * s, y + 0.6 * s);
        g.lineTo(x - 2 * s, y);
        g.lineTo(x - 0.6 * s, y - 0.6 * s);
        g.lineTo(x, y - 2 * s);
        g.endFill();
    }
}

RobotPainter::Anchor RobotPainter::hand(Facing facing) {
    switch (facing) {
        case Facing::Up:
            return {7.3, 20};
        case Facing::Side:
            return {19.8, 20.5};
        default:
            return {22.7, 20};
    }
}

RobotPainter::Anchor RobotPainter::offHand(Facing facing) {
    switch (facing) {
        case Facing::Up:
            return {22.7, 20};
        case Facing::Side:
            return {10.5, 20};
        default:
            return {7.3, 20};
    }
}

RobotPainter::Anchor RobotPainter::foot(Facing facing, bool right, int pose) {
    const bool lifted = (pose == 0) == right;
    if (facing == Facing::Side) {
        // the right foot stands in front in the side view
        const double x = right ? 17.5 : 12.5;
        return {x + (lifted ? 1.5 : -0.5), lifted ? 24.6 : 25.6};
    }
    return {right ? 19.0 : 11.0, lifted ? 24.4 : 25.6};
}

}  // namespace art
