/*
 * Draws solid tiles as vector shapes straight into the Graphics it is given. Wall and centre tiles
 * start from the same raised block in the world's wall colour; a wall then gets line work chosen
 * by world and variant, a centre gets a ball in the accent colour. Conveyor tiles skip that block
 * and draw a flat belt with slats and chevrons. No state is kept between calls, so a tile depends
 * only on its arguments and the palette.
 */
#include "art/blocks/WallPainter.h"

#include <array>
#include <cmath>

#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

using World = BlockArt::World;
constexpr double CELL = 30;

// A block filling the cell: a lit top face and a darker front band, outlined.
void solidBlock(rt::Graphics& g, Palette::Rgb fill) {
    // Half of the 1.5 stroke falls outside its path, so the 0.75 inset makes the outline end
    // exactly on the cell's edge.
    g.lineStyle(1.5, Palette::outlineFor(fill));
    g.beginFill(Palette::darker(fill, 0.28));
    g.drawRoundRect(0.75, 0.75, CELL - 1.5, CELL - 1.5, 5);
    g.endFill();
    // The stroke is dropped so the face and highlight get no outline. The face ends at y = 23, and
    // the dark fill left showing below it is the front band.
    g.lineStyle();
    rt::Matrix m;
    m.createGradientBox(CELL, CELL - 7, M_PI / 2, 0, 0);
    g.beginGradientFill(rt::GradientType::Linear,
                        {Palette::lighter(fill, 0.25), fill, Palette::darker(fill, 0.1)}, {1, 1, 1},
                        {0, 140, 255}, m);
    g.drawRoundRect(1.5, 1.5, CELL - 3, CELL - 8.5, 4);
    g.endFill();
    g.beginFill(Palette::WHITE, 0.25);
    g.drawRoundRect(3, 2.5, CELL - 6, 2.2, 2.2);
    g.endFill();
}

void line(rt::Graphics& g, double x0, double y0, double x1, double y1) {
    g.moveTo(x0, y0);
    g.lineTo(x1, y1);
}

void detail(rt::Graphics& g, World world, int variant, const Palette::World& p) {
    const double alt = variant % 2;
    g.lineStyle(1, p.wallDetail, 0.8);
    switch (world) {
        case World::Restaurant:
            // red bricks in courses
            for (int row = 0; row < 3; ++row) {
                // Rows start at y = 2, 8.5 and 15, so the lowest course line, at 21.5, stays on
                // the top face.
                const double y = 2 + row * 6.5;
                line(g, 2, y + 6.5, 28, y + 6.5);
                // Rows alternate between joints at x = 7 and 21 and a single joint at 14, since 28
                // fails the loop test. An odd variant swaps the two patterns.
                const double off = (row + variant) % 2 ? 7 : 0;
                for (double x = 7 + off; x < 28; x += 14) line(g, x, y, x, y + 6.5);
            }
            break;
        case World::Basketball:
            // padded block with buttons
            g.lineStyle(1.2, p.wallDetail, 0.9);
            g.drawRoundRect(4, 4, 22, 15, 6);
            g.lineStyle();
            g.beginFill(p.accent);
            g.drawCircle(15, 11.5, 1.6 + alt * 0.6);
            g.endFill();
            break;
        case World::Wedding:
            // marble veins and gold trim
            g.lineStyle(0.8, 0xadb5bd, 0.8);
            g.moveTo(4, 8 + alt * 4);
            g.curveTo(12, 4, 17, 11);
            g.curveTo(21, 16, 27, 10);
            g.lineStyle(1.6, p.wallDetail);
            line(g, 2, 20, 28, 20);
            break;
        case World::Mysterious:
            // hedge: leafy tufts
            g.lineStyle();
            for (int i = 0; i < 6; ++i) {
                g.beginFill(Palette::lighter(p.wall, 0.18 + 0.05 * ((i + variant) % 3)));
                // The remainder picks the column (x = 6, 15, 24) and the integer division the row
                // (y = 7, 15).
                g.drawCircle(6 + (i % 3) * 9, 7 + (i / 3) * 8, 4);
                g.endFill();
            }
            break;
        case World::Cavern:
            // cracked rock
            line(g, 6, 3, 10 + alt * 3, 10);
            line(g, 10 + alt * 3, 10, 8, 17);
            line(g, 20, 5, 24, 14);
            break;
        case World::Egypt:
            // sandstone courses with hieroglyph marks
            line(g, 2, 11.5, 28, 11.5);
            g.lineStyle(1.2, p.wallDetail, 0.9);
            g.drawCircle(9, 6.5, 2);
            line(g, 15, 4, 15, 9);
            line(g, 19, 4.5, 23, 8.5);
            g.drawEllipse(8 + alt * 6, 14, 6, 4);
            break;
    }
    g.lineStyle();
}

}  // namespace

void WallPainter::paintWall(rt::Graphics& g, World world, int variant) {
    const Palette::World& p = BlockArt::paletteOf(world);
    // The shade steps through 0, 0.06 and 0.12 while the brick pattern alternates by two, so
    // restaurant walls repeat after six variants.
    const double shade = (variant % 3) * 0.06;
    solidBlock(g, Palette::darker(p.wall, shade));
    detail(g, world, variant, p);
}

void WallPainter::paintCentre(rt::Graphics& g, World world) {
    const Palette::World& p = BlockArt::paletteOf(world);
    solidBlock(g, Palette::darker(p.wall, 0.12));
    Style::ball(g, 15, 11.5, 5, p.accent);
}

void WallPainter::paintConveyor(rt::Graphics& g, int direction) {
    const Palette::World& p = Palette::BASKETBALL;
    g.lineStyle(1.5, 0x1f2430);
    g.beginFill(0x4a5568);
    g.drawRoundRect(0.75, 0.75, CELL - 1.5, CELL - 1.5, 4);
    g.endFill();
    g.lineStyle(1, 0x2d3748, 0.8);
    for (double t = 6; t < 28; t += 6) {
        // Even directions run sideways, so their slats stand upright, across the travel.
        const bool across = direction % 2 == 0;
        if (across)
            line(g, t, 2, t, 28);
        else
            line(g, 2, t, 28, t);
    }
    // two chevrons pointing the way
    const double angle =
        std::array<double, 4>{180, 270, 0, 90}[static_cast<std::size_t>(direction & 3)];
    // The mask above keeps the table index within 0 to 3. Since y grows downwards, 270 degrees
    // points up.
    const double r = angle * M_PI / 180, c = std::cos(r), s = std::sin(r);
    // Turns a right-pointing shape about the cell's centre: for direction 1 the leading tip (7, 0)
    // lands at (15, 8).
    auto at = [&](double u, double v) { return rt::Point{15 + c * u - s * v, 15 + s * u + c * v}; };
    for (double u : {-4.0, 4.0}) {
        const rt::Point a = at(u - 3, -6), b = at(u + 3, 0), d = at(u - 3, 6);
        Style::stroke(g, {a, b, d}, 2.2, p.accent);
    }
}

}  // namespace art
