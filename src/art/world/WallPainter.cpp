/*
 * Paints the wall blocks of six worlds and one centre block for each, as vector shapes in a cell
 * 30 units wide. paintWall and paintCentre pick a painter from a table by the world's id and hand
 * it that world's colours. Each wall starts from paintSlab, which lays a top face between TOP and
 * FACE and a front face down to BOTTOM, and then adds its own material and a motif chosen by the
 * variant. Later shapes cover earlier ones, so the order of calls is the stacking order. The line
 * style is state kept in the shared Graphics, so the helpers here leave it cleared for the next
 * one.
 */
#include "art/world/WallPainter.h"

#include <algorithm>
#include <cmath>

#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
using Id = WorldLook::Id;
constexpr double TOP = WallPainter::TOP, FACE = WallPainter::FACE, BOTTOM = WallPainter::BOTTOM;
// Half of the 1.5 line that paintSlab draws: a stroke centred on 0.75 covers 0 to 1.5 and so does
// not spill into the neighbouring cell.
constexpr double IN = 0.75;  // outlines sit inside the cell

// The lit strip along the top face's far edge.
void rim(rt::Graphics& g, double alpha = 0.35) {
    // Without this the strip would be outlined in whatever style the caller used last.
    g.lineStyle();
    g.beginFill(P::WHITE, alpha);
    g.drawRoundRect(4, TOP + 1.8, 22, 2, 2);
    g.endFill();
}

// A rounded tile with its own light: used for bricks, stones and tiles on a face.
void tile(rt::Graphics& g, double x, double y, double w, double h, P::Rgb fill, double radius,
          double lineAlpha = 0.55) {
    g.lineStyle(0.8, P::outlineFor(fill), lineAlpha);
    // The gradient runs over this tile's own height, not the whole face, so each brick in a wall
    // gets its own light top and dark foot.
    Sketch::verticalFill(g, y, y + h, P::lighter(fill, 0.14), P::darker(fill, 0.08));
    // drawRoundRect takes the full width of the corner curve, hence twice the radius.
    g.drawRoundRect(x, y, w, h, 2 * radius);
    g.endFill();
    g.lineStyle();
}

// Courses of bricks over (x0, y0)-(x1, y1), half-brick bond.
void brickCourses(rt::Graphics& g, double x0, double y0, double x1, double y1, int rows,
                  double brick, P::Rgb colour, int seed) {
    // The rows share the height evenly, so rows must be at least 1.
    const double h = (y1 - y0) / rows;
    for (int row = 0; row < rows; ++row) {
        const double y = y0 + row * h;
        // Odd rows begin half a brick to the left of x0 and the clamping below trims them. With x0
        // = 1.5 and bricks of 10, row 1 starts at -3.5 and its first brick is cut to 1.5..6.5.
        double x = x0 - (row % 2 ? brick / 2 : 0);
        // The 0.5 margin stops a sliver at the right edge when the bricks fit exactly: from 1.5,
        // three bricks of 9 end at 28.5, and a fourth is not started even if rounding leaves x
        // just below that.
        for (int k = 0; x < x1 - 0.5; ++k, x += brick) {
            const double left = std::max(x, x0), right = std::min(x + brick, x1);
            // The tone is signed and its sign picks the function, since darker and lighter both
            // take a positive amount. Row and brick number go into the key, so that bricks of one
            // wall differ in shade.
            const double tone = Sketch::spread(seed + row, k, 3, -0.1, 0.08);
            const P::Rgb c = tone < 0 ? P::darker(colour, -tone) : P::lighter(colour, tone);
            // Half a unit is taken off each side, which leaves a joint one unit wide where the
            // slab underneath shows as mortar.
            tile(g, left + 0.5, y + 0.5, right - left - 1, h - 1, c, 1, 0.35);
        }
    }
}

// Dashed stitching along a rounded rectangle's straight edges.
void stitches(rt::Graphics& g, double x, double y, double w, double h, P::Rgb colour) {
    // Dashes start 3 units in from each corner to leave the rounding free. A dash is 1.6 long in a
    // step of 3, so the gap is 1.4. A side of 6 units or less gets no dashes at all.
    g.lineStyle(0.8, colour, 0.75);
    for (double t = x + 3; t < x + w - 3; t += 3) {
        g.moveTo(t, y), g.lineTo(t + 1.6, y);
        g.moveTo(t, y + h), g.lineTo(t + 1.6, y + h);
    }
    for (double t = y + 3; t < y + h - 3; t += 3) {
        g.moveTo(x, t), g.lineTo(x, t + 1.6);
        g.moveTo(x + w, t), g.lineTo(x + w, t + 1.6);
    }
    g.lineStyle();
}

// --- restaurant: red brick, with a tiled counter top, a stone coping or blue tiles

void restaurantWall(rt::Graphics& g, const P::World& w, int v) {
    const P::Rgb mortar = 0xe3cfb0, ink = P::outlineFor(w.wall);
    // The slab is painted in the mortar colour, as it is what shows between the bricks laid on it.
    WallPainter::paintSlab(g, mortar, P::darker(mortar, 0.25), ink);
    // The front course is the same for all variants except for its tones; the switch below changes
    // the top face only.
    brickCourses(g, 1.5, FACE + 0.5, 28.5, BOTTOM - 1, 1, 9, P::darker(w.wall, 0.12), v);
    switch (v) {
        case 2: {  // a counter top of white tiles edged in blue
            // The tiles are 12 by 10 in steps of 12.5 and 10.5, which leaves half a unit of mortar
            // between them.
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    tile(g, 2.5 + i * 12.5, TOP + 3 + j * 10.5, 12, 10, 0xf6f1e7, 1.5);
            g.lineStyle(2, w.accent, 1);
            g.moveTo(2, FACE - 1.2);
            g.lineTo(28, FACE - 1.2);
            g.lineStyle();
            break;
        }
        case 3: {  // bricks framed by a stone coping
            tile(g, 1.5, TOP + 1.5, 27, FACE - TOP - 2.5, 0xb7ada1, 3);
            // The bricks start at 5 while the coping starts at 1.5, so 3.5 units of stone stay
            // visible as the frame at each side.
            brickCourses(g, 5, TOP + 5.5, 25, FACE - 4, 2, 10, w.wall, v * 7);
            break;
        }
        case 4: {  // blue and white tiles set in the brick
            brickCourses(g, 1.5, TOP + 1.5, 28.5, FACE - 0.5, 3, 9, w.wall, v * 5);
            // The blue tiles fall where i + j is even, that is on one diagonal of the 2 x 2 group.
            // They go on after the bricks and cover them.
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    tile(g, 9 + i * 6, TOP + 6.5 + j * 6, 5.5, 5.5,
                         (i + j) % 2 ? P::WHITE : w.accent, 1);
            break;
        }
        default:
            brickCourses(g, 1.5, TOP + 1.5, 28.5, FACE - 0.5, 3, 10, w.wall, v * 3);
            break;
    }
    rim(g, 0.28);
}

// --- basketball: navy padded blocks, buttoned, with stripes, a star or a ball

void basketballWall(rt::Graphics& g, const P::World& w, int v) {
    // Variant 4 lightens the pad here, before the slab, cushion and stitches are painted, so that
    // all three take their shade from it.
    const P::Rgb pad = v == 4 ? P::lighter(w.wall, 0.22) : w.wall;
    WallPainter::paintSlab(g, pad, w.wallDetail, P::outlineFor(w.wallDetail));
    // the cushion
    const double cx0 = 3, cy0 = TOP + 2.5, cw = 24, ch = FACE - TOP - 4;
    g.lineStyle(1, P::darker(pad, 0.35), 0.8);
    // The light is centred at x = 10 near the top of the cushion, left of the middle, which makes
    // the pad look swollen and lit from the upper left.
    Sketch::radialFill(g, 10, cy0 + 3, 22, P::lighter(pad, 0.3), P::darker(pad, 0.1));
    g.drawRoundRect(cx0, cy0, cw, ch, 9);
    g.endFill();
    stitches(g, cx0 + 1.6, cy0 + 1.6, cw - 3.2, ch - 3.2, P::lighter(pad, 0.5));
    // A height of 0.01 turns the rectangle into a single seam: the top and bottom rows fall on
    // each other, and the loop for the sides ends before its first dash.
    stitches(g, 3, FACE + 4, 24, 0.01, P::lighter(w.wallDetail, 0.45));
    // The centre of the cushion, not of the cell; the star, ball, band and buttons are placed from
    // it and move along if the cushion's size changes.
    const double mx = 15, my = cy0 + ch / 2;
    switch (v) {
        case 2:  // a band of the court's orange with white piping
            g.lineStyle(0.8, P::WHITE, 0.9);
            // The line style is still on here, so the rectangle gets its white piping from the
            // same call that fills it.
            g.beginFill(w.accent);
            g.drawRect(cx0 + 0.5, my - 3, cw - 1, 6);
            g.endFill();
            g.lineStyle();
            g.beginFill(P::WHITE, 0.35);
            g.drawRect(cx0 + 1, my - 2.5, cw - 2, 1.5);
            g.endFill();
            break;
        case 3:  // a white star
            g.lineStyle(1, P::outlineFor(P::WHITE), 0.9);
            g.beginFill(P::WHITE);
            Sketch::star(g, mx, my, 7.5, 3.2);
            g.endFill();
            g.lineStyle();
            break;
        case 4:  // lighter pad with two orange pipings
            g.lineStyle(1.6, w.accent, 1);
            g.moveTo(10, cy0 + 1), g.lineTo(10, cy0 + ch - 1);
            g.moveTo(20, cy0 + 1), g.lineTo(20, cy0 + ch - 1);
            g.lineStyle();
            break;
        case 5: {  // the ball emblem
            Style::ball(g, mx, my, 6.5, 0xe07b39);
            g.lineStyle(0.9, 0x3b1f0e, 0.9);
            g.moveTo(mx - 6.5, my), g.lineTo(mx + 6.5, my);
            g.moveTo(mx, my - 6.5), g.lineTo(mx, my + 6.5);
            // The control point lies 3 units nearer the middle than the ends, and a quadratic
            // curve goes half of that way, so the seam passes mx - 3. Its ends, 4.5 across and 4.7
            // up or down, are about 6.5 from the centre and so meet the ball's edge.
            g.moveTo(mx - 4.5, my - 4.7), g.curveTo(mx - 1.5, my, mx - 4.5, my + 4.7);
            g.moveTo(mx + 4.5, my - 4.7), g.curveTo(mx + 1.5, my, mx + 4.5, my + 4.7);
            g.lineStyle();
            break;
        }
        default: {  // buttoned: four buttons with the creases between them
            // The creases end at the centres of the four buttons, which are painted afterwards and
            // hide the line ends.
            g.lineStyle(0.8, P::darker(pad, 0.4), 0.7);
            g.moveTo(9, my - 4.5), g.lineTo(21, my + 4.5);
            g.moveTo(21, my - 4.5), g.lineTo(9, my + 4.5);
            g.lineStyle();
            for (double bx : {9.0, 21.0})
                for (double by : {my - 4.5, my + 4.5}) Style::ball(g, bx, by, 1.4, w.accent);
            break;
        }
    }
}

// --- wedding: white marble with grey veins and gold trim

void veins(rt::Graphics& g, int seed, double y0, double y1, P::Rgb colour) {
    // Each vein is two curves that meet at x = 15, the second going on from where the pen stopped.
    // The odd numbers from 21 to 35 keep the random values of one vein apart. y0 and y1 bound only
    // the left end; the offsets are added to it, so the rest can wander past them.
    for (int i = 0; i < 3; ++i) {
        const double y = Sketch::spread(seed, i, 21, y0, y1);
        g.lineStyle(Sketch::spread(seed, i, 23, 0.5, 1.0), colour, 0.7);
        g.moveTo(2.5, y);
        g.curveTo(Sketch::spread(seed, i, 25, 8, 14), y + Sketch::spread(seed, i, 27, -6, 6), 15,
                  y + Sketch::spread(seed, i, 29, -3, 3));
        g.curveTo(Sketch::spread(seed, i, 31, 18, 24), y + Sketch::spread(seed, i, 33, -6, 6), 27.5,
                  y + Sketch::spread(seed, i, 35, -4, 4));
    }
    g.lineStyle();
}

void goldTrim(rt::Graphics& g, const P::World& w) {
    g.lineStyle(1.4, w.wallDetail, 1);
    // No fill is open, so this strokes a frame and leaves the marble inside it visible.
    g.drawRoundRect(3, TOP + 3, 24, FACE - TOP - 5.5, 5);
    g.lineStyle(1.8, w.wallDetail, 1);
    g.moveTo(2.5, FACE + 2.2);
    g.lineTo(27.5, FACE + 2.2);
    // The thin bright line lies on the upper edge of the gold one: 1.8 wide around 2.2 starts at
    // 1.3 below FACE, and 0.6 wide around 1.6 starts there too.
    g.lineStyle(0.6, P::lighter(w.wallDetail, 0.6), 0.9);
    g.moveTo(2.5, FACE + 1.6);
    g.lineTo(27.5, FACE + 1.6);
    g.lineStyle();
}

// Leaves first, then the bloom, which covers their inner ends, then the curl of the petals on top
// of it.
void rose(rt::Graphics& g, double x, double y, P::Rgb colour, double r = 4.4) {
    // The offsets are written for a radius of 4.4 and k scales them: the cake's rose, with r = 3,
    // uses about 0.68. Line widths are not scaled.
    const double k = r / 4.4;
    // The sine is negated below and y grows downwards, so these negative angles put the leaves at
    // the lower left and lower right. For -2.4 the leaf's middle is about 3.7 left of x and 3
    // below y, before scaling.
    for (double a : {-2.4, -0.7}) {  // two leaves
        g.lineStyle(0.7, 0x2f5d3a, 0.9);
        g.beginFill(0x5c9d68);
        g.drawEllipse(x + (std::cos(a) * 5 - 2.8) * k, y + (-std::sin(a) * 3 - 0.6) * k, 5.6 * k,
                      3.2 * k);
        g.endFill();
    }
    Style::ball(g, x, y, r, colour);
    g.lineStyle(0.8, P::darker(colour, 0.35), 0.9);
    g.moveTo(x - 2.5 * k, y - 0.5 * k);
    g.curveTo(x, y - 3.2 * k, x + 2.5 * k, y - 0.2 * k);
    g.curveTo(x + 0.5 * k, y + 2.5 * k, x - 1.2 * k, y + 0.4 * k);
    g.lineStyle();
}

void weddingWall(rt::Graphics& g, const P::World& w, int v) {
    WallPainter::paintSlab(g, w.wall, P::darker(w.wall, 0.14), 0x7d8590);
    // The veins come before the trim and the motif, so that the gold lies on the marble unbroken.
    veins(g, v, TOP + 3, FACE - 3, 0xa9b0b9);
    goldTrim(g, w);
    switch (v) {
        case 2:  // gold studs in the corners
            for (double x : {6.5, 23.5})
                for (double y : {TOP + 6.5, FACE - 6}) Style::ball(g, x, y, 1.9, w.wallDetail);
            break;
        case 3:
            rose(g, 15, (TOP + FACE) / 2, w.floorDetail);
            break;
        case 4: {  // a gold diamond inlay
            const double cy = (TOP + FACE) / 2;
            g.lineStyle(1, P::darker(w.wallDetail, 0.3), 1);
            g.beginFill(w.wallDetail);
            Sketch::polygon(g, {{15, cy - 7}, {21, cy}, {15, cy + 7}, {9, cy}});
            g.endFill();
            g.lineStyle();
            // The white facet stays inside the diamond's upper part, so the lower half keeps the
            // full gold and the inlay looks raised.
            g.beginFill(P::WHITE, 0.55);
            Sketch::polygon(g, {{15, cy - 5}, {17.5, cy - 1.5}, {15, cy - 0.5}, {12.5, cy - 1.5}});
            g.endFill();
            break;
        }
        default:
            break;
    }
    rim(g, 0.5);
}

// --- garden: clipped hedges and mossy stone

void leafCluster(rt::Graphics& g, double x0, double y0, double x1, double y1, P::Rgb base,
                 P::Rgb light, int seed, double r) {
    // The steps are shorter than a leaf is wide, so leaves overlap and close the surface. From 4
    // to 26 with r = 3.8, 22 / 5.13 gives 4 columns, and an even row has five leaves 5.5 apart. At
    // least one row is kept, as the height is divided by rows.
    const int cols = int((x1 - x0) / (r * 1.35)), rows = std::max(1, int((y1 - y0) / (r * 1.3)));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            // Odd rows are shifted by half a step so their leaves cover the gaps above. The max
            // keeps the division valid when the area is too narrow for one column.
            double x = x0 + (i + (j % 2) * 0.5) * (x1 - x0) / std::max(1, cols) +
                       Sketch::spread(seed + j, i, 5, -1, 1);
            const double y =
                y0 + (j + 0.5) * (y1 - y0) / rows + Sketch::spread(seed + j, i, 7, -1, 1);
            // Drops the last leaf of the shifted rows, and an edge leaf of the others when its
            // jitter carries it outside. The clamp after this can then act only on the left side.
            if (x > x1) continue;
            x = std::clamp(x, x0, x1);
            const P::Rgb c = P::mix(base, light, Sketch::spread(seed + j, i, 9, 0.15, 0.55));
            g.lineStyle(0.7, P::outlineFor(base), 0.6);
            // The light sits up and left of each leaf's centre. Rows are painted downwards, so a
            // lower leaf overlaps the shaded part of the one above.
            Sketch::radialFill(g, x - r * 0.4, y - r * 0.4, r * 1.4, P::lighter(c, 0.2), c);
            g.drawCircle(x, y, r);
            g.endFill();
        }
    }
    g.lineStyle();
}

void stoneBlocks(rt::Graphics& g, P::Rgb stone, int seed) {
    brickCourses(g, 1.5, TOP + 1.5, 28.5, FACE - 0.5, 2, 14, stone, seed);
    // The front course is darker than the top and has a seed 9 further on, so that it does not
    // repeat the tones of the top rows.
    brickCourses(g, 1.5, FACE + 0.5, 28.5, BOTTOM - 1, 1, 14, P::darker(stone, 0.2), seed + 9);
}

void moss(rt::Graphics& g, const P::World& w, int seed, int count) {
    g.lineStyle();
    for (int i = 0; i < count; ++i) {
        const double x = Sketch::spread(seed, i, 13, 4, 26),
                     y = Sketch::spread(seed, i, 15, TOP + 2, FACE);
        // The hash is halved, so a patch goes at most half of the way from the floor colour to the
        // accent.
        g.beginFill(P::mix(w.floor, w.accent, Sketch::hash(seed, i, 17) * 0.5), 0.9);
        // Seed and index together give each patch an outline of its own; seed * 10 keeps patches
        // of different seeds apart while the count is 10 or less.
        Sketch::blob(g, x, y, Sketch::spread(seed, i, 19, 2.5, 4.5), 2.2, seed * 10 + i, 0.35);
        g.endFill();
    }
}

void ivy(rt::Graphics& g, int seed) {
    g.lineStyle(0.9, 0x2d4a22, 0.9);
    g.moveTo(2, FACE + 6);
    g.curveTo(8, TOP + 12, 14, TOP + 6);
    g.curveTo(20, TOP + 1, 27, TOP + 8);
    g.lineStyle();
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        // The leaves follow a sine arch that rises 18 units, and alternate 2 above and 2 below it.
        // The middle one, i = 3, sits at x = 14.5 and y = FACE + 4 - 18 + 2 = FACE - 12.
        const double x = 3 + t * 23, y = FACE + 4 - std::sin(t * M_PI) * 18 + (i % 2 ? 2 : -2);
        g.lineStyle(0.6, 0x22381a, 0.8);
        g.beginFill(Sketch::hash(seed, i, 3) < 0.5 ? 0x4f7a3a : 0x6a994e);
        Sketch::polygon(g, {{x, y - 2.4}, {x + 2.2, y}, {x, y + 2.2}, {x - 2.2, y}});
        g.endFill();
    }
    g.lineStyle();
}

void gardenWall(rt::Graphics& g, const P::World& w, int v) {
    // Variants 2 and 4 are stone and return early; the rest are hedges, with 3 adding flowers to
    // the plain one.
    if (v == 2 || v == 4) {
        const P::Rgb stone = v == 2 ? 0x8a8d7e : 0x7b8074;
        // A darkened shade of the stone goes underneath, to show as the joints between the blocks.
        WallPainter::paintSlab(g, P::darker(stone, 0.3), P::darker(stone, 0.45),
                               P::outlineFor(w.wall));
        stoneBlocks(g, stone, v);
        if (v == 2)
            moss(g, w, v, 4);
        else
            ivy(g, v);
        rim(g, 0.2);
        return;
    }
    WallPainter::paintSlab(g, w.wall, w.wallDetail, P::outlineFor(w.wallDetail));
    // The front leaves go first, so that those of the top face hang over its upper edge and hide
    // the line between the faces.
    leafCluster(g, 3.5, FACE, 26.5, BOTTOM - 2.5, w.wallDetail, w.wall, v + 30, 3);
    leafCluster(g, 4, TOP + 2, 26, FACE - 1, w.wall, w.accent, v, 3.8);
    if (v == 3) {
        g.lineStyle();
        for (int i = 0; i < 5; ++i) {
            const double x = Sketch::spread(i, 1, 77, 6, 24),
                         y = Sketch::spread(i, 2, 77, TOP + 4, FACE - 3);
            g.beginFill(i % 2 ? 0xf7c8e0 : 0xfdfcdc);
            for (int k = 0; k < 5; ++k) {
                // Five petals 72 degrees apart, each 1.5 from the middle; the yellow centre
                // follows in its own fill so that it covers the place where they meet.
                const double a = k * 2 * M_PI / 5;
                g.drawCircle(x + std::cos(a) * 1.5, y + std::sin(a) * 1.5, 1.1);
            }
            g.endFill();
            g.beginFill(0xf2c14e);
            g.drawCircle(x, y, 0.8);
            g.endFill();
        }
    }
}

// --- cavern: faceted rock, with crystals, glowing seams or ore

// A lit, lumpy stone: radial light from its upper left, outlined.
void stone(rt::Graphics& g, const P::World& w, double cx, double cy, double rx, double ry, int seed,
           P::Rgb fill) {
    g.lineStyle(1.3, P::outlineFor(w.wallDetail), 1);
    // The gradient reaches 1.6 times the longer half-axis because its centre is off to the upper
    // left: the right end of the stone is 1.45 * rx away from it, so the shade is nearly full
    // there.
    Sketch::radialFill(g, cx - rx * 0.45, cy - ry * 0.55, std::max(rx, ry) * 1.6,
                       P::lighter(fill, 0.42), P::darker(fill, 0.3));
    Sketch::blob(g, cx, cy, rx, ry, seed, 0.12);
    g.endFill();
    g.lineStyle();
}

// A heap of rock on a rock footing: one big boulder over two smaller stones in front.
void rockBody(rt::Graphics& g, const P::World& w, int seed) {
    WallPainter::paintSlab(g, P::darker(w.wall, 0.15), P::darker(w.wall, 0.4),
                           P::outlineFor(w.wallDetail));
    // Three seeds are set aside for each rock: seed 1 uses 4, 5 and 6, seed 2 uses 7, 8 and 9, so
    // no two variants share a stone's outline.
    stone(g, w, 15, 8.5, 13.6, 11.8, seed * 3 + 1, w.wall);
    stone(g, w, 7.5, 22.5, 6.8, 5.2, seed * 3 + 2, P::darker(w.wall, 0.08));
    stone(g, w, 22, 23, 7.4, 5.4, seed * 3 + 3, P::darker(w.wall, 0.12));
    // Each value takes its own index: 0 to 2 for the crack, from 20 for the x and from 30 for the
    // y of the grains. A repeated index would tie two coordinates together.
    auto j = [&](int i, double lo, double hi) { return Sketch::spread(seed, i, 41, lo, hi); };
    // a crack across the boulder, grain and glints
    g.lineStyle(0.9, P::darker(w.wall, 0.45), 0.85);
    Sketch::polyline(g, {{j(0, 16, 22), TOP + 2}, {j(1, 14, 19), 4}, {j(2, 17, 21), 9}});
    g.lineStyle();
    for (int i = 0; i < 6; ++i) {
        // Odd grains are dark pits and even ones bright glints, slightly smaller.
        g.beginFill(i % 2 ? P::darker(w.wall, 0.45) : P::lighter(w.wall, 0.6), 0.7);
        g.drawCircle(j(20 + i, 6, 24), j(30 + i, 0, 16), i % 2 ? 0.8 : 0.6);
        g.endFill();
    }
    g.beginFill(P::WHITE, 0.35);
    g.drawEllipse(6, TOP + 2.5, 9, 3.5);
    g.endFill();
}

// A glowing cave toadstool.
void fungus(rt::Graphics& g, double x, double y, double r) {
    // y is near the foot of the stalk, which runs from 0.9 r above it to 0.4 r below. The cap
    // spans 1.9 r to 0.8 r above y and is painted second, so it overlaps the top of the stalk by
    // 0.1 r.
    constexpr P::Rgb CAP = 0x4fd8c4;
    Sketch::glow(g, x, y - r, r * 2.6, CAP, 0.4);
    g.lineStyle(0.8, 0x3d3a44, 1);
    g.beginFill(0xe8e4da);
    g.drawRoundRect(x - r * 0.3, y - r * 0.9, r * 0.6, r * 1.3, r * 0.4);
    g.endFill();
    g.lineStyle(0.9, P::darker(CAP, 0.5), 1);
    Sketch::radialFill(g, x - r * 0.4, y - r * 1.6, r * 1.4, P::lighter(CAP, 0.5), CAP);
    g.moveTo(x - r, y - r * 0.8);
    g.curveTo(x - r, y - r * 1.9, x, y - r * 1.9);
    g.curveTo(x + r, y - r * 1.9, x + r, y - r * 0.8);
    g.lineTo(x - r, y - r * 0.8);
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.85);
    g.drawCircle(x - r * 0.35, y - r * 1.4, r * 0.2);
    g.drawCircle(x + r * 0.35, y - r * 1.2, r * 0.15);
    g.endFill();
}

// x and y are the middle of the base. The shoulders stand at 0.7 of the height and take 0.7 of the
// lean, so the prism tilts evenly towards its tip. At (9, 17) with height 13, half width 3 and
// lean -3, the tip is (6, 4) and the shoulders are at x = 3.9 and 9.9, y = 7.9.
void crystal(rt::Graphics& g, double x, double y, double h, double wdt, double lean, P::Rgb c) {
    Sketch::glow(g, x, y - h * 0.4, h * 0.9, c, 0.35);
    const rt::Point tip{x + lean, y - h};
    g.lineStyle(0.9, P::darker(c, 0.55), 1);
    g.beginFill(c);
    Sketch::polygon(g, {{x - wdt, y},
                        {x - wdt + lean * 0.7, y - h * 0.7},
                        tip,
                        {x + wdt + lean * 0.7, y - h * 0.7},
                        {x + wdt, y}});
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.55);
    // The pale facet shares the tip but covers only part of the left side, so the rest reads as
    // the crystal's shaded side.
    Sketch::polygon(g, {{x - wdt * 0.5, y - 0.5},
                        {x - wdt * 0.5 + lean * 0.7, y - h * 0.68},
                        tip,
                        {x + lean * 0.3, y - h * 0.68},
                        {x, y - 0.5}});
    g.endFill();
}

void lavaSeam(rt::Graphics& g, const P::World& w, const std::vector<rt::Point>& pts) {
    // The same path is stroked three times from wide to narrow: a faint halo, the seam and its hot
    // core. In another order the wide strokes would cover the narrow ones.
    g.lineStyle(3.4, w.accent, 0.3);
    Sketch::polyline(g, pts);
    g.lineStyle(1.6, w.accent, 1);
    Sketch::polyline(g, pts);
    g.lineStyle(0.6, 0xffe08a, 1);
    Sketch::polyline(g, pts);
    g.lineStyle();
}

void cavernWall(rt::Graphics& g, const P::World& w, int v) {
    rockBody(g, w, v);
    switch (v) {
        case 2:
            fungus(g, 9, 12, 3.6);
            fungus(g, 19, 9, 3);
            // The lowest and smallest toadstool comes last, so it stands in front of the other
            // two.
            fungus(g, 14.5, 17, 2.4);
            break;
        case 3:
            lavaSeam(g, w, {{3, 8}, {9, 6}, {13, 10}, {19, 7}, {24, 11}});
            // This seam starts at (13, 10), the third point of the one above, so the two join as a
            // fork. Move both points together.
            lavaSeam(g, w, {{13, 10}, {12, 16}, {15, 22}, {14, 28}});
            break;
        case 4: {
            g.lineStyle(0.7, 0x7a5a12, 1);
            for (int i = 0; i < 6; ++i) {
                const double x = Sketch::spread(i, 1, 91, 5, 25),
                             y = Sketch::spread(i, 2, 91, 0, 22);
                g.beginFill(0xf2c14e);
                Sketch::blob(g, x, y, 1.8, 1.4, i + 5, 0.35);
                g.endFill();
            }
            g.lineStyle();
            g.beginFill(P::WHITE, 0.85);
            // The glints repeat the keys and ranges of the nuggets, less 0.5 in x and y, so each
            // lands on the upper left of its own nugget. The two loops have to change together.
            for (int i = 0; i < 6; ++i)
                g.drawCircle(Sketch::spread(i, 1, 91, 5, 25) - 0.5,
                             Sketch::spread(i, 2, 91, 0, 22) - 0.5, 0.5);
            g.endFill();
            break;
        }
        default:
            break;
    }
}

// --- Egypt: dressed sandstone with carved marks

void glyphs(rt::Graphics& g, P::Rgb ink, int which) {
    g.lineStyle(1.1, ink, 0.95);
    // The marks hang from this line, so they keep their distance from the top edge; their x
    // positions are fixed within the cell.
    const double y = TOP + 4;
    switch (which % 3) {
        case 0:  // an eye over water
            g.moveTo(7, y + 5), g.curveTo(11, y + 1, 15, y + 5), g.curveTo(11, y + 8, 7, y + 5);
            g.moveTo(15, y + 5), g.lineTo(17, y + 5);
            g.moveTo(11, y + 7.5), g.curveTo(10.5, y + 10, 8.5, y + 11);
            g.beginFill(ink);
            g.drawCircle(11, y + 4.8, 1.2);
            g.endFill();
            for (int i = 0; i < 2; ++i) {
                const double wy = y + 14 + i * 3;
                g.moveTo(6, wy);
                // The water line zigzags 1.2 below and above wy, in six steps from x = 8 to 23.
                for (int k = 0; k < 6; ++k) g.lineTo(8 + k * 3, wy + (k % 2 ? -1.2 : 1.2));
            }
            g.moveTo(21, y + 1), g.lineTo(21, y + 11);
            g.moveTo(19, y + 3), g.lineTo(23, y + 3);
            g.drawCircle(21, y - 0.5, 1.6);
            break;
        case 1:  // a bird and a sun
            g.moveTo(6, y + 12), g.curveTo(8, y + 6, 12, y + 7);
            g.lineTo(14, y + 5), g.moveTo(12, y + 7), g.curveTo(15, y + 11, 11, y + 14);
            g.lineTo(7, y + 14), g.moveTo(10, y + 14), g.lineTo(10, y + 17);
            g.drawCircle(21, y + 6, 3.2);
            g.beginFill(ink);
            g.drawCircle(21, y + 6, 1.1);
            g.endFill();
            g.moveTo(18, y + 13), g.lineTo(24, y + 13);
            g.moveTo(18, y + 16), g.lineTo(24, y + 16);
            break;
        default:  // reeds and a cartouche
            for (int i = 0; i < 3; ++i) {
                const double x = 7 + i * 3;
                g.moveTo(x, y + 16), g.lineTo(x, y + 6), g.curveTo(x + 1.5, y + 4, x, y + 2);
            }
            // The corner curve is as wide as the frame, 7, which makes both ends fully round.
            g.drawRoundRect(17, y + 1, 7, 15, 7);
            g.moveTo(18.5, y + 5), g.lineTo(22.5, y + 5);
            g.moveTo(20.5, y + 8), g.lineTo(20.5, y + 12);
            break;
    }
    g.lineStyle();
}

void egyptWall(rt::Graphics& g, const P::World& w, int v) {
    const P::Rgb stone = w.wall;
    WallPainter::paintSlab(g, stone, P::darker(w.wall, 0.22), P::outlineFor(w.wallDetail));
    // the dressed face: two courses, a joint, chisel strokes
    g.lineStyle(1, w.wallDetail, 0.7);
    // The upright joints stand at 11 in the upper course and at 21 in the lower one, so they do
    // not line up, as in real masonry.
    g.moveTo(2, FACE + 4.5), g.lineTo(28, FACE + 4.5);
    g.moveTo(11, FACE + 0.5), g.lineTo(11, FACE + 4.5);
    g.moveTo(21, FACE + 4.5), g.lineTo(21, BOTTOM - 1);
    g.lineStyle();
    switch (v) {
        case 2:
            glyphs(g, w.wallDetail, 0);
            break;
        case 3:  // a painted band under a line of marks
            g.lineStyle(0.8, P::darker(w.accent, 0.4), 1);
            g.beginFill(w.accent);
            // The band ends at FACE + 4.2, just above the joint at FACE + 4.5, so it fills the
            // upper course only and hides most of the joint at x = 11.
            g.drawRect(1.5, FACE + 0.8, 27, 3.4);
            g.endFill();
            g.lineStyle();
            g.beginFill(0xf4e1a6);
            // Six marks in steps of 4.4 start at 3, and the last ends at 26.6, within the band's
            // 1.5 to 28.5.
            for (int i = 0; i < 6; ++i) g.drawRect(3 + i * 4.4, FACE + 1.8, 1.6, 1.4);
            g.endFill();
            glyphs(g, w.wallDetail, 1);
            break;
        case 4: {  // weathered: cracks and a drift of sand in the corner
            g.lineStyle(1, w.wallDetail, 0.8);
            Sketch::polyline(g, {{4, TOP + 2}, {8, TOP + 7}, {7, TOP + 11}, {11, TOP + 15}});
            Sketch::polyline(g, {{27, TOP + 9}, {23, TOP + 12}, {24, TOP + 17}});
            g.lineStyle();
            g.beginFill(0xe9c46a, 0.95);
            g.moveTo(14, FACE);
            g.curveTo(22, FACE - 9, 29, FACE - 7);
            g.lineTo(29, FACE);
            g.endFill();
            // The ink is mixed with the stone colour, so these marks look worn beside those of
            // variants 2 and 3.
            glyphs(g, P::mix(w.wallDetail, stone, 0.4), 2);
            break;
        }
        default:
            g.lineStyle(1, w.wallDetail, 0.6);
            // A plain block: one long joint, with upright ones at 17 above and 9 below it, then a
            // row of faint slanted strokes on the lower course.
            g.moveTo(2, TOP + 11), g.lineTo(28, TOP + 11);
            g.moveTo(17, TOP + 2), g.lineTo(17, TOP + 11);
            g.moveTo(9, TOP + 11), g.lineTo(9, FACE);
            g.lineStyle(0.7, w.wallDetail, 0.35);
            for (int i = 0; i < 5; ++i) {
                const double x = 4 + i * 5;
                g.moveTo(x, TOP + 14), g.lineTo(x + 2, TOP + 17);
            }
            g.lineStyle();
            break;
    }
    rim(g, 0.3);
}

// --- the centre blocks

void brickOven(rt::Graphics& g, const P::World& w) {
    WallPainter::paintSlab(g, 0xb7ada1, P::darker(0xb7ada1, 0.3), P::outlineFor(w.wall));
    // the dome
    g.lineStyle(1.4, P::outlineFor(w.wall), 1);
    Sketch::radialFill(g, 11, TOP + 3, 20, P::lighter(w.wall, 0.3), P::darker(w.wall, 0.2));
    // Two curves meet at the crown, (15, TOP + 0.5). Both control points have the height of the
    // crown, so the join is level and shows no peak. The foot goes one unit past FACE to cover the
    // edge of the slab.
    g.moveTo(3, FACE + 1);
    g.curveTo(3, TOP + 0.5, 15, TOP + 0.5);
    g.curveTo(27, TOP + 0.5, 27, FACE + 1);
    g.lineTo(3, FACE + 1);
    g.endFill();
    g.lineStyle(0.8, 0xe3cfb0, 0.7);
    g.moveTo(5, TOP + 10), g.curveTo(15, TOP + 5, 25, TOP + 10);
    g.moveTo(4, TOP + 16), g.curveTo(15, TOP + 11, 26, TOP + 16);
    // the mouth with its fire
    g.lineStyle(1.2, 0x3a1a10, 1);
    g.beginFill(0x2b1410);
    g.moveTo(9, FACE + 1), g.curveTo(9, FACE - 8, 15, FACE - 8),
        g.curveTo(21, FACE - 8, 21, FACE + 1);
    g.endFill();
    // The glow comes after the dark mouth, to light it, and before the flame, which would
    // otherwise be washed over.
    Sketch::glow(g, 15, FACE - 1, 7, 0xffa63d, 0.8);
    g.lineStyle();
    g.beginFill(0xffd166);
    g.moveTo(12, FACE), g.curveTo(13, FACE - 5, 15, FACE - 6), g.curveTo(17, FACE - 3, 18, FACE);
    g.endFill();
    Style::ball(g, 15, TOP - 0.5, 2.2, 0x9a9086);  // the chimney cap
}

void trophy(rt::Graphics& g, const P::World& w) {
    WallPainter::paintSlab(g, w.wall, w.wallDetail, P::outlineFor(w.wallDetail));
    stitches(g, 3, TOP + 3, 24, FACE - TOP - 5, P::lighter(w.wall, 0.45));
    const P::Rgb gold = 0xf2c14e;
    g.lineStyle(1.2, P::darker(gold, 0.5), 1);
    g.beginFill(gold);
    g.moveTo(9, TOP + 3), g.lineTo(21, TOP + 3), g.curveTo(21, TOP + 12, 15, TOP + 13);
    g.curveTo(9, TOP + 12, 9, TOP + 3);
    g.endFill();
    // The bowl's fill has ended but its line style is still on, so the handles are drawn as open
    // loops.
    g.moveTo(9, TOP + 5), g.curveTo(5, TOP + 6, 9.5, TOP + 9.5);
    g.moveTo(21, TOP + 5), g.curveTo(25, TOP + 6, 20.5, TOP + 9.5);
    g.beginFill(gold);
    // The stem begins at TOP + 13, where the bowl ends, and is 3 high, so it meets the foot at TOP
    // + 16.
    g.drawRect(14, TOP + 13, 2, 3);
    g.endFill();
    g.beginFill(P::darker(gold, 0.2));
    g.drawRoundRect(10, TOP + 16, 10, 3.5, 2);
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.6);
    g.drawEllipse(11, TOP + 4, 3, 5);
    g.endFill();
}

// The cake uses no slab: it brings its own shadow and plate, then stacks the tiers from the lowest
// up.
void cake(rt::Graphics& g, const P::World& w) {
    g.lineStyle();
    g.beginFill(0x000000, 0.22);
    g.drawEllipse(1, 23, 28, 7);
    g.endFill();
    g.lineStyle(1.2, P::darker(w.wallDetail, 0.45), 1);
    Sketch::radialFill(g, 10, 24, 16, P::lighter(w.wallDetail, 0.4), P::darker(w.wallDetail, 0.2));
    g.drawEllipse(0.75, 22.5, 28.5, 7);
    g.endFill();
    // three round tiers, each a body curving at its foot, an iced lid with drips and a ribbon
    struct Tier {
        double x, top, bottom;
    };
    // x is the margin on each side, so the widths are 25, 17 and 10. The order matters: the foot
    // of each tier must cover the icing of the one below.
    const Tier tiers[3] = {{2.5, 16, 26}, {6.5, 7, 16.5}, {10, -1, 7.5}};
    constexpr P::Rgb ICING = 0xfffafb, SHADE = 0xe3d6da, INK = 0x9a8f92;
    for (const Tier& t : tiers) {
        // The sag is how far the round edge drops in the middle. A quadratic curve goes half of
        // the way to its control point, so the control is set 2 * sag lower: for the widest tier
        // 0.12 * 25 = 3, and the foot at 26 reaches 29.
        const double wd = 30 - 2 * t.x, mid = 15, sag = wd * 0.12;
        g.lineStyle(1.1, INK, 1);
        rt::Matrix m;
        m.createGradientBox(wd, wd, 0, t.x, t.top);
        // White sits at 90 of 255, about a third of the way across, so the tier looks round and
        // lit from the left.
        g.beginGradientFill(rt::GradientType::Linear, {SHADE, P::WHITE, SHADE}, {1, 1, 1},
                            {0, 90, 255}, m);
        g.moveTo(t.x, t.top);
        g.lineTo(t.x, t.bottom);
        g.curveTo(mid, t.bottom + 2 * sag, t.x + wd, t.bottom);
        g.lineTo(t.x + wd, t.top);
        g.endFill();
        g.lineStyle(1.8, w.floorDetail, 1);
        g.moveTo(t.x + 0.6, t.bottom - 2.2);
        g.curveTo(mid, t.bottom - 2.2 + 2 * sag, t.x + wd - 0.6, t.bottom - 2.2);
        g.lineStyle(1, INK, 1);
        g.beginFill(ICING);
        g.drawEllipse(t.x - 0.3, t.top - sag, wd + 0.6, 2 * sag);
        g.endFill();
        g.lineStyle();
        g.beginFill(ICING);
        for (double dx = t.x + 2; dx < t.x + wd - 1; dx += 3.2) {
            // k runs from -1 to 1 across the tier, and the root follows the front rim of the lid's
            // ellipse, so drips near the middle start lower. The max keeps the root's argument
            // from going below zero at the rim.
            const double k = (dx - mid) / (wd / 2);
            g.drawEllipse(dx - 1.1, t.top + sag * std::sqrt(std::max(0.0, 1 - k * k)) - 1, 2.2,
                          2.6 + (int(dx) % 2));
        }
        g.endFill();
        g.beginFill(w.wallDetail);
        for (double dx = t.x + 2.5; dx < t.x + wd - 1.5; dx += 3.4)
            g.drawCircle(dx, t.bottom - 2.2 + 2 * sag * (1 - std::pow((dx - mid) / (wd / 2), 2)),
                         0.6);
        g.endFill();
    }
    rose(g, 15, -3.5, w.floorDetail, 3);
}

void crystalCluster(rt::Graphics& g, const P::World& w) {
    // Seed 17 gives the stones the seeds 52 to 54, so this rock differs from those of low wall
    // variants.
    rockBody(g, w, 17);
    Sketch::glow(g, 15, 4, 16, 0x7ee8fa, 0.45);
    // The two leaning crystals go first, so that the tall one stands in front of them; the small
    // one comes last, at its foot.
    crystal(g, 9, 17, 13, 3, -3, 0xb48ef0);
    crystal(g, 21, 17, 14, 3, 3, 0xb48ef0);
    crystal(g, 15, 19, 22, 3.8, 0, 0x7ee8fa);
    crystal(g, 12, 21, 8, 2.2, -1, 0x7ee8fa);
}

void pyramid(rt::Graphics& g, const P::World& w) {
    // the sunlit left face, the shaded right face and the front face laid in courses, under a
    // gold cap, on its own shadow in the sand
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawEllipse(1, 24, 28, 6);
    g.endFill();
    // The base corners are inset by IN at each side and share one height, which lets a course line
    // be drawn level with a single y.
    const rt::Point apex{15, TOP - 2}, bl{IN, BOTTOM - 2}, br{30 - IN, BOTTOM - 2}, l{3, 17},
        r{27, 17};
    const P::Rgb stone = P::lighter(w.wall, 0.08);
    auto face = [&](const std::vector<rt::Point>& pts, P::Rgb c) {
        g.lineStyle(1.4, P::outlineFor(w.wallDetail), 1);
        g.beginFill(c);
        Sketch::polygon(g, pts);
        g.endFill();
    };
    // The side faces come first, because the front face is painted over their inner edges.
    face({apex, l, bl}, P::lighter(stone, 0.35));
    face({apex, r, br}, P::darker(stone, 0.3));
    face({apex, bl, br}, stone);
    constexpr int COURSES = 5;
    g.lineStyle(0.8, w.wallDetail, 0.75);
    auto at = [&](double t) {  // left and right ends of the front face at height t (0 apex)
        // Both ends move in a straight line from the apex to the base corners. At t = 0.2 the
        // front face spans 15 - 14.25 * 0.2 = 12.15 to 17.85.
        return std::pair{apex.x + (bl.x - apex.x) * t, apex.x + (br.x - apex.x) * t};
    };
    // Five courses need four joints; t = 0 is the apex and t = 1 the base, which already has its
    // outline.
    for (int i = 1; i < COURSES; ++i) {
        const double t = i / double(COURSES), y = apex.y + (bl.y - apex.y) * t;
        const auto [x0, x1] = at(t);
        g.moveTo(x0, y), g.lineTo(x1, y);
    }
    g.lineStyle(1, P::darker(0xf2c14e, 0.5), 1);
    g.beginFill(0xf2c14e);
    // The cap goes on after the joints and hides those that would cross it.
    Sketch::polygon(g, {apex, {apex.x - 3.6, apex.y + 7}, {apex.x + 3.6, apex.y + 7}});
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.7);
    Sketch::polygon(g, {apex, {apex.x - 2.2, apex.y + 5.4}, {apex.x - 0.6, apex.y + 5.4}});
    g.endFill();
}

void plinth(rt::Graphics& g, const P::World& w) {
    const P::Rgb stone = 0x8a8d7e;
    WallPainter::paintSlab(g, stone, P::darker(stone, 0.35), P::outlineFor(w.wall));
    g.lineStyle(1.3, P::darker(stone, 0.4), 0.9);
    double r = 1;
    g.moveTo(15, 8.5);
    // The spiral makes two and a quarter turns. The radius grows by 0.23 with each step of 0.3
    // radians, from 1 to about 11.8 at the last of 48 points, and the factor 0.8 flattens it to
    // suit the slab.
    for (double a = 0; a < 4.5 * M_PI; a += 0.3, r += 0.23)
        g.lineTo(15 + std::cos(a) * r, 8.5 + std::sin(a) * r * 0.8);
    g.lineStyle();
    // The moss comes last, so that it grows over the carving.
    moss(g, w, 5, 3);
}

}  // namespace

void WallPainter::paintSlab(rt::Graphics& g, Palette::Rgb top, Palette::Rgb face,
                            Palette::Rgb outline) {
    g.lineStyle(1.5, outline, 1);
    // The front face starts 4 units above FACE and is painted first, so the top face covers its
    // upper corners. Without this overlap the rounded lower corners of the top would leave gaps.
    Sketch::verticalFill(g, FACE - 4, BOTTOM, face, P::darker(face, 0.22));
    g.drawRoundRect(IN, FACE - 4, 30 - 2 * IN, BOTTOM - FACE + 4 - IN, 7);
    g.endFill();
    Sketch::verticalFill(g, TOP, FACE, P::lighter(top, 0.16), P::darker(top, 0.06));
    g.drawRoundRect(IN, TOP + IN, 30 - 2 * IN, FACE - TOP, 7);
    g.endFill();
    // Callers start with no line style and must set one before they stroke anything.
    g.lineStyle();
}

// Both tables in the order of WorldLook::Id.
void WallPainter::paintWall(rt::Graphics& g, WorldLook::Id world, int variant) {
    // world is used directly as the index, so a new world needs an entry at the same place in both
    // tables.
    static constexpr void (*walls[])(rt::Graphics&, const P::World&, int) = {
        gardenWall, weddingWall, basketballWall, cavernWall, egyptWall, restaurantWall};
    const WorldLook::Entry& e = WorldLook::of(world);
    // Variants count from 1. One outside the world's range becomes 1, the plain form in each of
    // these painters: with e.walls at 4, both 0 and 5 draw variant 1.
    if (variant < 1 || variant > e.walls) variant = 1;
    walls[static_cast<int>(world)](g, e.colours, variant);
}

void WallPainter::paintCentre(rt::Graphics& g, WorldLook::Id world) {
    static constexpr void (*centres[])(rt::Graphics&, const P::World&) = {
        plinth, cake, trophy, crystalCluster, pyramid, brickOven};
    centres[static_cast<int>(world)](g, WorldLook::of(world).colours);
}

}  // namespace art
