/*
 * Paints the breakable boxes as vector drawings in the coordinates of a 30 px cell, centred on x =
 * 15 and standing near y = 28. paint() looks up the world's palette and passes it with the variant
 * to that world's function, which lays a ground shadow and then combines shared props such as
 * crates, gifts, pots and urns. Later shapes cover earlier ones, so the order of calls is the
 * depth order. Line style carries over in the Graphics object, so each helper sets or clears it
 * before it fills.
 */
#include "art/blocks/BoxPainter.h"

#include <array>
#include <cmath>
#include <utility>

#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

using World = BlockArt::World;
using Rgb = Palette::Rgb;

// Sets the outline for the shapes that follow, in a colour derived from their fill, so it has to
// come before the shape is drawn.
void ink(rt::Graphics& g, Rgb fill, double w = 1.5) {
    g.lineStyle(w, Palette::outlineFor(fill));
}

// Opens a top-to-bottom gradient fill from y to y + h; the quarter turn points the gradient down.
// The plain colour sits at 120 of 255, just above the middle, between a lighter top and a darker
// foot. The caller draws the shape and ends the fill.
void vertical(rt::Graphics& g, Rgb fill, double y, double h) {
    rt::Matrix m;
    m.createGradientBox(30, h, M_PI / 2, 0, y);
    g.beginGradientFill(rt::GradientType::Linear,
                        {Palette::lighter(fill, 0.25), fill, Palette::darker(fill, 0.25)},
                        {1, 1, 1}, {0, 120, 255}, m);
}

void ground(rt::Graphics& g, double rx = 12.5) {
    Style::shadow(g, 15, 27.5, rx, 3);
}

// A wooden crate: a lit lid, a front of planks inside a frame, a brace and nails.
void crate(rt::Graphics& g, Rgb wood, double top, bool brace) {
    // The front always ends at y = 28, so a larger top gives a lower crate: top 4 leaves a front
    // 18 high, top 12 one of 10.
    const double x = 2.5, w = 25, lid = 6;
    ink(g, wood);
    g.beginFill(Palette::lighter(wood, 0.3));
    // The lid is drawn 2 px taller than its share, and the front painted next covers the surplus,
    // leaving no gap at the front's rounded corners.
    g.drawRoundRect(x, top, w, lid + 2, 3);
    g.endFill();
    ink(g, wood);
    vertical(g, wood, top + lid, 28 - top - lid);
    g.drawRoundRect(x, top + lid, w, 28 - top - lid, 3);
    g.endFill();
    const Rgb dark = Palette::darker(wood, 0.35);
    g.lineStyle(1, dark, 0.9);
    const double y0 = top + lid, h = 28 - y0;
    g.drawRect(x + 2.5, y0 + 2.2, w - 5, h - 4.4);
    // A braced front gets one diagonal from bottom left to top right. Otherwise two level lines
    // divide the inner frame into three planks; with top 4 the frame runs from 12.2 to 25.8 and
    // the lines fall near 16.7 and 21.3.
    if (brace) {
        g.moveTo(x + 2.5, y0 + h - 2.2);
        g.lineTo(x + w - 2.5, y0 + 2.2);
    } else {
        for (double f : {1 / 3.0, 2 / 3.0}) {
            g.moveTo(x + 2.5, y0 + 2.2 + (h - 4.4) * f);
            g.lineTo(x + w - 2.5, y0 + 2.2 + (h - 4.4) * f);
        }
    }
    g.lineStyle();
    g.beginFill(0xd9d9d9);
    // Four nails, one in each corner of the front, outside the inner frame.
    for (double nx : {x + 1.3, x + w - 1.3})
        for (double ny : {y0 + 1.2, y0 + h - 1.2}) g.drawCircle(nx, ny, 0.7);
    g.endFill();
    g.beginFill(Palette::WHITE, 0.3);
    g.drawRoundRect(x + 2, top + 1, w - 4, 1.6, 1.6);
    g.endFill();
}

void barrel(rt::Graphics& g, Rgb wood) {
    ink(g, wood);
    vertical(g, wood, 5, 23);
    g.moveTo(6, 7);
    // The control point at x = 4 pulls the side out to x = 5 halfway down, since a quadratic curve
    // goes only half the way to its control point.
    g.curveTo(4, 17, 6, 27);
    g.lineTo(24, 27);
    g.curveTo(26, 17, 24, 7);
    g.lineTo(6, 7);
    g.endFill();
    ink(g, wood);
    g.beginFill(Palette::lighter(wood, 0.3));
    g.drawEllipse(6, 4, 18, 6);
    g.endFill();
    g.lineStyle(1, Palette::darker(wood, 0.35), 0.9);
    for (double x : {11.0, 15.0, 19.0}) {
        g.moveTo(x, 10);
        g.lineTo(x, 26.5);
    }
    g.lineStyle();
    // The hoops come after the staves to lie over them, and run from 4.6 to 25.4, slightly past
    // the barrel's widest extent of 5 to 25.
    for (double y : {11.5, 21.5}) {
        ink(g, 0x8a8f9c, 1);
        g.beginFill(0xadb5bd);
        g.drawRoundRect(4.6, y, 20.8, 2.6, 1);
        g.endFill();
    }
    g.lineStyle();
}

// A gift box with a lid, a ribbon crossing it and a bow on top.
void gift(rt::Graphics& g, Rgb box, Rgb ribbon, bool tall) {
    // The tall box is also narrower. Both stay centred on x = 15: 4.5 + 21 / 2 and 2.5 + 25 / 2
    // give the same middle.
    const double top = tall ? 5 : 8, x = tall ? 4.5 : 2.5, w = tall ? 21 : 25;
    ink(g, box);
    vertical(g, box, top, 28 - top);
    // The body starts 3 px below the top and ends at 28; the lid, 5 px high, overlaps its upper 2
    // px.
    g.drawRoundRect(x, top + 3, w, 25 - top, 2.5);
    g.endFill();
    ink(g, box);
    g.beginFill(Palette::lighter(box, 0.2));
    g.drawRoundRect(x - 1.2, top, w + 2.4, 5, 2);
    g.endFill();
    ink(g, ribbon, 1);
    g.beginFill(ribbon);
    g.drawRect(13.4, top, 3.2, 28 - top);
    g.endFill();
    g.lineStyle();
    g.beginFill(Palette::darker(ribbon, 0.15));
    g.drawRect(x, top + 5, w, 2.4);
    g.endFill();
    // the bow: two loops and a knot
    for (double side : {-1.0, 1.0}) {
        ink(g, ribbon, 1.2);
        g.beginFill(ribbon);
        g.moveTo(15, top);
        // The sign of side mirrors the loop about x = 15. The knot drawn afterwards covers the
        // point where the two loops meet.
        g.cubicCurveTo(15 + side * 3, top - 6.5, 15 + side * 8, top - 4, 15 + side * 2, top + 0.5);
        g.endFill();
    }
    Style::ball(g, 15, top - 0.5, 1.8, ribbon);
}

// A terracotta pot and the flowers or leaves growing out of it.
void pot(rt::Graphics& g, Rgb clay, Rgb bloom, int plant) {
    constexpr Rgb LEAF = 0x386641;
    // Plant 2 is a leafy bush and does not use bloom; any other value draws three flowers in that
    // colour.
    if (plant == 2) {
        for (int i = 0; i < 5; ++i) {
            const int column = i % 3, row = i / 3;
            // Five balls fill a row of three and then two below it; the second is raised 3 px, to
            // y = 6, to round off the top.
            Style::ball(g, 9 + column * 6, 9 + row * 4 - (i == 1) * 3, 5, 0x4f7f3a);
        }
    } else {
        Style::stroke(g, {{15, 16}, {15, 8}}, 1.3, LEAF);
        Style::stroke(g, {{15, 15}, {9.5, 9}}, 1.3, LEAF);
        Style::stroke(g, {{15, 15}, {20.5, 9}}, 1.3, LEAF);
        for (const auto& [x, y] : {std::pair{15.0, 6.5}, {9, 8}, {21, 8}}) {
            for (int p = 0; p < 5; ++p) {
                // Five petals stand 72 degrees apart on a circle of radius 2; the yellow centre is
                // painted last, over their inner ends.
                const double a = p * 2 * M_PI / 5;
                ink(g, bloom, 0.8);
                g.beginFill(bloom);
                g.drawCircle(x + std::cos(a) * 2, y + std::sin(a) * 2, 1.7);
                g.endFill();
            }
            g.lineStyle();
            g.beginFill(0xffd166);
            g.drawCircle(x, y, 1.3);
            g.endFill();
        }
    }
    // The pot follows the plant so that it hides the lower ends of the stems and leaves; the rim
    // in turn covers the pot's upper edge.
    ink(g, clay);
    vertical(g, clay, 16, 12);
    g.moveTo(6.5, 18);
    g.lineTo(9, 28);
    g.lineTo(21, 28);
    g.lineTo(23.5, 18);
    g.lineTo(6.5, 18);
    g.endFill();
    ink(g, clay);
    g.beginFill(Palette::lighter(clay, 0.2));
    g.drawRoundRect(5, 14.5, 20, 4.5, 2);
    g.endFill();
    g.lineStyle();
    g.beginFill(Palette::WHITE, 0.3);
    g.drawRoundRect(7, 15.3, 8, 1.4, 1.4);
    g.endFill();
}

// Everything is measured from the foot at (cx, base) and multiplied by s, so one drawing serves
// several sizes. At s = 1 the cap is 22 wide and its top lies 18.5 above the base.
void mushroom(rt::Graphics& g, Rgb cap, double cx, double base, double s) {
    constexpr Rgb STEM = 0xf4ecd8;
    ink(g, STEM);
    vertical(g, STEM, base - 9 * s, 9 * s);
    g.drawRoundRect(cx - 3.5 * s, base - 9 * s, 7 * s, 9 * s, 3 * s);
    g.endFill();
    ink(g, cap);
    rt::Matrix m;
    // The gradient box is shifted left, putting its centre at cx - 2 * s, so the light spot sits
    // off the middle of the cap.
    m.createGradientBox(22 * s, 16 * s, 0, cx - 13 * s, base - 22 * s);
    g.beginGradientFill(rt::GradientType::Radial,
                        {Palette::lighter(cap, 0.35), cap, Palette::darker(cap, 0.3)}, {1, 1, 1},
                        {0, 130, 255}, m);
    g.moveTo(cx - 11 * s, base - 8 * s);
    g.cubicCurveTo(cx - 11 * s, base - 22 * s, cx + 11 * s, base - 22 * s, cx + 11 * s,
                   base - 8 * s);
    g.curveTo(cx, base - 10 * s, cx - 11 * s, base - 8 * s);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xfff8ec);
    g.drawCircle(cx - 4.5 * s, base - 15 * s, 2.2 * s);
    g.drawCircle(cx + 3.5 * s, base - 16.5 * s, 1.8 * s);
    g.drawCircle(cx + 6.8 * s, base - 11 * s, 1.3 * s);
    g.drawCircle(cx - 0.5 * s, base - 11.5 * s, 1.2 * s);
    g.endFill();
}

// A clay vessel: amphora (handles, narrow neck), squat jar, lidded jar or basket.
void urn(rt::Graphics& g, Rgb clay, Rgb band, int shape) {
    // The basket shares no outline with the clay vessels, so it is finished here; it uses band for
    // the lid and knob and ignores clay.
    if (shape == 3) {
        // a woven basket with a lid
        ink(g, 0xc9a46a);
        vertical(g, 0xc9a46a, 10, 18);
        g.drawRoundRect(5, 10, 20, 18, 5);
        g.endFill();
        g.lineStyle(0.9, 0x8a6a3a, 0.9);
        for (double y = 13; y < 27; y += 3.2) {
            g.moveTo(6, y);
            g.lineTo(24, y);
        }
        for (double x = 8; x < 24; x += 4) {
            g.moveTo(x, 11);
            g.lineTo(x, 27);
        }
        g.lineStyle();
        Style::block(g, 4, 7, 22, 5, 2.4, band);
        Style::ball(g, 15, 6.5, 2, band);
        return;
    }
    // Shape 0 has the narrow neck, and shape 1 has lower shoulders, which makes it look squat. All
    // clay shapes keep the same height, from 4 to 28.
    const double neck = shape == 0 ? 4.5 : 6.5;
    const double shoulder = shape == 1 ? 12 : 9;
    ink(g, clay);
    vertical(g, clay, 4, 24);
    g.moveTo(15 - neck, 4);
    g.lineTo(15 - neck, shoulder - 2);
    // The side bulges to about x = 5 near the height of the painted band, which is why the band
    // below can be a plain rectangle from 5 to 25.
    g.cubicCurveTo(15 - 12, shoulder, 15 - 12, 24, 15 - 5, 28);
    g.lineTo(15 + 5, 28);
    g.cubicCurveTo(15 + 12, 24, 15 + 12, shoulder, 15 + neck, shoulder - 2);
    g.lineTo(15 + neck, 4);
    g.lineTo(15 - neck, 4);
    g.endFill();
    g.lineStyle();
    if (shape == 0) {
        // the amphora's two handles, from the neck out to the shoulders
        for (double side : {-1.0, 1.0})
            Style::stroke(g, {{15 + side * 4.5, 6}, {15 + side * 10, 6.5}, {15 + side * 10, 12}},
                          1.8, clay);
    }
    // a painted band with marks in the accent colour
    g.beginFill(band);
    g.drawRect(5, 16.5, 20, 3.2);
    g.endFill();
    g.beginFill(0xf1e3c6);
    for (double x = 7; x < 24; x += 4) g.drawCircle(x, 18.1, 0.8);
    g.endFill();
    // The lid is as wide as the neck plus 1.5 px on each side; the rim ellipse below it moves down
    // from 3 to 4.5 to stay visible under it.
    if (shape == 2) Style::block(g, 15 - neck - 1.5, 1.5, 2 * neck + 3, 4, 2, band);
    ink(g, clay, 1.2);
    g.beginFill(Palette::lighter(clay, 0.2));
    g.drawEllipse(15 - neck - 1, shape == 2 ? 4.5 : 3, 2 * neck + 2, 2.6);
    g.endFill();
    g.lineStyle();
    g.beginFill(Palette::WHITE, 0.3);
    g.drawEllipse(8.5, 13, 3, 7);
    g.endFill();
}

void basketball(rt::Graphics& g, double cx, double cy, double r) {
    Style::ball(g, cx, cy, r, 0xf3722c);
    g.lineStyle(0.9, 0x5c2a0e);
    g.moveTo(cx - r, cy);
    g.lineTo(cx + r, cy);
    g.moveTo(cx, cy - r);
    g.lineTo(cx, cy + r);
    // The side seams start and end at 0.7 of the radius in both directions, which is almost on the
    // ball's edge, and bend inward to 0.45 of it.
    g.moveTo(cx - r * 0.7, cy - r * 0.7);
    g.curveTo(cx - r * 0.2, cy, cx - r * 0.7, cy + r * 0.7);
    g.moveTo(cx + r * 0.7, cy - r * 0.7);
    g.curveTo(cx + r * 0.2, cy, cx + r * 0.7, cy + r * 0.7);
    g.lineStyle();
}

void sportsBag(rt::Graphics& g, Rgb cloth, Rgb stripe) {
    // The handle comes first, so the bag, whose top is at 11, covers its ends at 12.
    Style::stroke(g, {{9, 12}, {15, 5}, {21, 12}}, 1.6, 0x2b2d42);
    ink(g, cloth);
    vertical(g, cloth, 11, 17);
    g.drawRoundRect(3, 11, 24, 17, 9);
    g.endFill();
    g.lineStyle();
    g.beginFill(stripe);
    // Kept 0.8 px inside the bag on both sides so that the outline is not painted over.
    g.drawRect(3.8, 17, 22.4, 3);
    g.endFill();
    Style::ball(g, 15, 24, 1.6, 0xadb5bd);
    g.beginFill(Palette::WHITE, 0.3);
    g.drawRoundRect(7, 12.5, 12, 2, 2);
    g.endFill();
}

void crystals(rt::Graphics& g, Rgb gem, double base) {
    // Each entry holds the centre x, the width and the height of one crystal, with the tallest in
    // the middle.
    const std::array<std::array<double, 3>, 3> spikes{{{9, 4.5, 9}, {15, 5.5, 13}, {21, 4, 8}}};
    for (const auto& s : spikes) {
        const double x = s[0], w = s[1], h = s[2];
        ink(g, gem, 1.1);
        vertical(g, Palette::lighter(gem, 0.2), base - h, h);
        g.moveTo(x - w / 2, base);
        // The shoulders lie half a width below the tip, so both top edges slope at 45 degrees.
        // With base 14 the middle crystal has its tip at 1 and its shoulders at 3.75.
        g.lineTo(x - w / 2, base - h + w / 2);
        g.lineTo(x, base - h);
        g.lineTo(x + w / 2, base - h + w / 2);
        g.lineTo(x + w / 2, base);
        g.lineTo(x - w / 2, base);
        g.endFill();
        g.lineStyle(0.8, Palette::WHITE, 0.7);
        g.moveTo(x - w / 4, base - 1);
        g.lineTo(x - w / 4, base - h + w / 2 + 0.5);
        g.lineStyle();
    }
}

void paintRestaurant(rt::Graphics& g, const Palette::World& p, int variant) {
    ground(g);
    // Variant 2 replaces the crate altogether; 0 is the tall braced crate and 1 the low one that
    // carries vegetables.
    if (variant == 2) return barrel(g, Palette::darker(p.box, 0.08));
    crate(g, p.box, variant == 1 ? 12 : 4, variant == 0);
    if (variant == 1) {
        // a crate of vegetables: lettuce and tomatoes over the rim
        Style::ball(g, 9, 11, 4.2, 0x6ab04c);
        Style::ball(g, 15.5, 10, 4, 0xe63946);
        Style::ball(g, 21.5, 11.5, 3.6, 0xe63946);
        Style::stroke(g, {{15.5, 6.2}, {16.8, 5}}, 1, 0x386641);
    }
}

void paintBasketball(rt::Graphics& g, const Palette::World& p, int variant) {
    ground(g);
    switch (variant) {
        case 0:
            crate(g, p.box, 12, false);
            // The ball reaches down to y = 15, 3 px past the crate's top edge, so it must be drawn
            // after the crate to rest on it.
            basketball(g, 15, 9, 6);
            break;
        case 1:
            sportsBag(g, 0x3a4d6b, p.box);
            break;
        case 2:
            // a rack of balls
            Style::block(g, 3.5, 14, 23, 14, 3, 0x8a8f9c);
            // The balls are 8.8 wide but only 6.5 apart, so each one overlaps the one before it.
            for (double x : {8.5, 15.0, 21.5}) basketball(g, x, 13, 4.4);
            Style::stroke(g, {{4, 19}, {26, 19}}, 1.4, 0x6c757d);
            break;
        default:
            crate(g, p.box, 4, true);
            g.beginFill(Palette::WHITE, 0.9);
            // A white disc of radius 4.2 behind a ball of 3.4 leaves a ring of 0.8 that sets the
            // emblem off from the wood.
            g.drawCircle(15, 19.5, 4.2);
            g.endFill();
            basketball(g, 15, 19.5, 3.4);
            break;
    }
}

void paintWedding(rt::Graphics& g, const Palette::World& p, int variant) {
    ground(g, 11);
    static constexpr std::array<std::array<Rgb, 2>, 4> LOOKS{
        {{0x9bc1bc, 0xd4af37}, {0xf4acb7, 0xffffff}, {0xf8f9fa, 0xb23a48}, {0xcdb4db, 0xd4af37}}};
    // The remainder keeps the index inside the table. Each row holds a box colour and a ribbon
    // colour.
    const auto& look = LOOKS[static_cast<std::size_t>(variant) % LOOKS.size()];
    // Variant 0 takes its box colour from the world's palette and just the ribbon from the table;
    // odd variants are the tall boxes.
    gift(g, variant == 0 ? p.box : look[0], look[1], variant % 2 == 1);
}

void paintMysterious(rt::Graphics& g, const Palette::World& p, int variant) {
    ground(g, 11);
    switch (variant) {
        case 0:
            mushroom(g, p.box, 15, 28.5, 1.2);
            break;
        case 1:
            pot(g, 0xc8693f, p.box, 0);
            break;
        case 2:
            // The smaller mushroom is painted first, so the larger one on the left stands in front
            // where their caps overlap.
            mushroom(g, 0x9d4edd, 21, 28.5, 0.82);
            mushroom(g, p.box, 11.8, 28.5, 0.98);
            break;
        case 3:
            pot(g, 0xc8693f, 0xffd166, 1);
            break;
        default:
            // Variant 4 is the bush, which draws no flowers, so the 0 passed as bloom is never
            // painted.
            pot(g, Palette::darker(p.box, 0.1), 0, 2);
            break;
    }
}

void paintCavern(rt::Graphics& g, const Palette::World& p, int variant) {
    static constexpr std::array<Rgb, 5> GEMS{0x9d4edd, 0x2ec4b6, 0xef233c, 0xffd166, 0x4cc9f0};
    ground(g);
    // The lid starts at 13 and the crystals stand at 14, so their feet rest on it. Even variants
    // have the brace, odd ones planks.
    crate(g, p.box, 13, variant % 2 == 0);
    crystals(g, GEMS[static_cast<std::size_t>(variant) % GEMS.size()], 14);
}

void paintEgypt(rt::Graphics& g, const Palette::World& p, int variant) {
    ground(g, 10);
    // The variant doubles as the urn's shape, so Egypt's four boxes are the amphora, the squat jar
    // in lighter clay, the lidded jar and the basket.
    urn(g, variant == 1 ? Palette::lighter(p.box, 0.15) : p.box, p.accent, variant);
}

}  // namespace

// Adds to whatever g already holds without clearing it. The variant counts from 0 within the
// world's boxes, as pictureOn() gives it.
void BoxPainter::paint(rt::Graphics& g, World world, int variant) {
    const Palette::World& p = BlockArt::paletteOf(world);
    switch (world) {
        case World::Restaurant:
            return paintRestaurant(g, p, variant);
        case World::Basketball:
            return paintBasketball(g, p, variant);
        case World::Wedding:
            return paintWedding(g, p, variant);
        case World::Mysterious:
            return paintMysterious(g, p, variant);
        case World::Cavern:
            return paintCavern(g, p, variant);
        case World::Egypt:
            return paintEgypt(g, p, variant);
    }
}

}  // namespace art
