/*
 * Paints the floor of a world across one square area, and the small steel plate that fits a single
 * cell. The world's id picks one of six floor routines, which gets that world's colours; each
 * routine lays the ground first and stacks detail over it, so the order of its steps decides what
 * stays visible. Irregular parts such as plank lengths, petals and cracks take their values from
 * hash and spread calls keyed on loop indexes and a salt number, so changing a key or a salt
 * rearranges that detail.
 */
#include "art/world/FloorPainter.h"

#include <algorithm>
#include <cmath>

#include "art/style/Sketch.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
constexpr double C = FloorPainter::CELL;

double cellX(int c) {
    return FloorPainter::LEFT + C * c;
}
double cellY(int r) {
    return FloorPainter::TOP + C * r;
}

void base(rt::Graphics& g, P::Rgb colour) {
    g.lineStyle();
    g.beginFill(colour);
    g.drawRect(FloorPainter::LEFT, FloorPainter::TOP, FloorPainter::SIZE, FloorPainter::SIZE);
    g.endFill();
}

// A point of the area picked by the scatter.
rt::Point scatter(int i, int salt) {
    constexpr double M = 6;  // kept off the edges, so nothing spills out of the area
    // Index 1 gives x and index 2 gives y, so callers that want more values for the same i and
    // salt start at 3; otherwise a size would follow the position.
    return {FloorPainter::LEFT + M + Sketch::hash(i, 1, salt) * (FloorPainter::SIZE - 2 * M),
            FloorPainter::TOP + M + Sketch::hash(i, 2, salt) * (FloorPainter::SIZE - 2 * M)};
}

// --- restaurant: glazed checker tiles with little blue inset diamonds at the corners

void restaurant(rt::Graphics& g, const P::World& w) {
    for (int r = 0; r < FloorPainter::CELLS; ++r) {
        for (int c = 0; c < FloorPainter::CELLS; ++c) {
            const double x = cellX(c), y = cellY(r);
            const P::Rgb tile = (c + r) % 2 ? w.floorDetail : w.floor;
            g.lineStyle();
            Sketch::verticalFill(g, y, y + C, P::lighter(tile, 0.12), P::darker(tile, 0.04));
            g.drawRect(x, y, C, C);
            g.endFill();
            // the glaze catching the light in the tile's upper-left corner
            g.beginFill(P::WHITE, 0.32);
            Sketch::polygon(g, {{x + 3, y + 3}, {x + 13, y + 3}, {x + 3, y + 13}});
            g.endFill();
        }
    }
    g.lineStyle(1.2, P::darker(w.floorDetail, 0.22), 0.75);
    for (int i = 0; i <= FloorPainter::CELLS; ++i) {
        g.moveTo(cellX(i), FloorPainter::TOP);
        g.lineTo(cellX(i), FloorPainter::TOP + FloorPainter::SIZE);
        g.moveTo(FloorPainter::LEFT, cellY(i));
        g.lineTo(FloorPainter::LEFT + FloorPainter::SIZE, cellY(i));
    }
    // Only corners with an even column and an even row carry a diamond, which leaves exactly one
    // on each tile: tile (1, 2) has corner columns 1 and 2 and rows 2 and 3, so its diamond is at
    // (2, 2).
    for (int r = 0; r <= FloorPainter::CELLS; r += 2) {
        for (int c = 0; c <= FloorPainter::CELLS; c += 2) {
            const double x = cellX(c), y = cellY(r), d = 3.5;
            g.lineStyle(1, P::outlineFor(w.accent), 0.7);
            g.beginFill(w.accent, 0.85);
            Sketch::polygon(g, {{x, y - d}, {x + d, y}, {x, y + d}, {x - d, y}});
            g.endFill();
            g.lineStyle();
            g.beginFill(P::WHITE, 0.6);
            g.drawCircle(x - 1, y - 1.2, 1);
            g.endFill();
        }
    }
}

// --- basketball: maple planks and the court's painted lines

void courtLines(rt::Graphics& g, const P::World& w) {
    // the playing area is the board's inside (cells 1..15 x 1..13), the centre on cell (8, 7)
    const double left = cellX(1) + 5, right = cellX(16) - 5;
    const double top = cellY(1) + 5, bottom = cellY(14) - 5;
    // The middle of cell (8, 7) is also the middle of the lines: columns 1 and 16 average 8.5
    // cells, rows 1 and 14 average 7.5, and the 5 taken off each side cancels out.
    const double cx = cellX(8) + C / 2, cy = cellY(7) + C / 2;
    const double keyW = 3 * C, keyH = 4 * C;
    // the keys under the baskets at both ends, painted in the accent
    g.lineStyle();
    g.beginFill(w.accent, 0.75);
    g.drawRect(left, cy - keyH / 2, keyW, keyH);
    g.drawRect(right - keyW, cy - keyH / 2, keyW, keyH);
    g.endFill();
    g.beginFill(w.accent, 0.5);
    g.drawCircle(cx, cy, 52);
    g.endFill();

    g.lineStyle(2.5, w.floorDetail, 0.95);
    g.drawRect(left, top, right - left, bottom - top);
    g.moveTo(cx, top);
    g.lineTo(cx, bottom);
    g.drawCircle(cx, cy, 52);
    g.drawCircle(cx, cy, 18);
    g.drawRect(left, cy - keyH / 2, keyW, keyH);
    g.drawRect(right - keyW, cy - keyH / 2, keyW, keyH);
    g.drawCircle(left + keyW, cy, 30);
    g.drawCircle(right - keyW, cy, 30);
    // the three-point arcs, open towards the middle
    const double arc = 150;
    for (int side : {-1, 1}) {
        const double hoopX = side < 0 ? left + 16 : right - 16;
        // Angle at which the arc comes within 20 of the top line. asin has no value above 1, so
        // the ratio is capped: with a cell of 30 it would be 170 / 150, and a0 becomes 90 degrees,
        // a full half circle.
        const double a0 = std::asin(std::min(1.0, (cy - top - 20) / arc));
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            const double a = -a0 + 2 * a0 * i / steps;
            // side is -1 on the left and 1 on the right, so subtracting it bends each arc towards
            // the middle of the court.
            const double x = hoopX - side * arc * std::cos(a), y = cy + arc * std::sin(a);
            if (i == 0) {
                g.moveTo(side < 0 ? left : right, y);
                g.lineTo(x, y);
            } else {
                g.lineTo(x, y);
            }
        }
        g.lineTo(side < 0 ? left : right, cy + arc * std::sin(a0));
    }
    g.lineStyle();
}

void basketball(rt::Graphics& g, const P::World& w) {
    base(g, w.floor);
    constexpr double STRIP = 7.5;
    const int strips = int(FloorPainter::SIZE / STRIP);
    for (int k = 0; k < strips; ++k) {
        const double y = FloorPainter::TOP + k * STRIP;
        // Each row starts up to 80 left of the area, so the plank joints do not line up from row
        // to row.
        double x = FloorPainter::LEFT - Sketch::spread(k, 0, 3, 0, 80);
        for (int s = 0; x < FloorPainter::LEFT + FloorPainter::SIZE; ++s) {
            const double len = Sketch::spread(k, s, 5, 70, 130);
            const double tone = Sketch::spread(k, s, 9, -0.07, 0.07);
            const P::Rgb plank = tone < 0 ? P::darker(w.floor, -tone) : P::lighter(w.floor, tone);
            // x and len keep the plank's true run, x0 and x1 the part inside the area: a plank at
            // LEFT - 40 with length 100 is drawn 60 wide, and the next begins at LEFT + 60.
            const double x0 = std::max(x, FloorPainter::LEFT);
            const double x1 = std::min(x + len, FloorPainter::LEFT + FloorPainter::SIZE);
            g.lineStyle();
            Sketch::verticalFill(g, y, y + STRIP, P::lighter(plank, 0.08), P::darker(plank, 0.05));
            g.drawRect(x0, y, x1 - x0, STRIP);
            g.endFill();
            // the grain: a long faint streak along the plank
            g.lineStyle(0.7, P::darker(w.floor, 0.3), 0.18);
            const double gy = y + Sketch::spread(k, s, 13, 2, 5.5);
            g.moveTo(x0 + 5, gy);
            g.curveTo((x0 + x1) / 2, gy + Sketch::spread(k, s, 17, -1.5, 1.5), x1 - 6, gy);
            // std::min hands back one of its arguments unchanged, so the exact comparison holds
            // when the plank ends inside the area; one cut off by the right edge gets no joint.
            if (x1 == x + len) {
                g.lineStyle(0.9, P::darker(w.floor, 0.32), 0.55);
                g.moveTo(x1, y + 0.5);
                g.lineTo(x1, y + STRIP - 0.5);
            }
            x += len;
        }
        g.lineStyle(0.8, P::darker(w.floor, 0.25), 0.45);
        g.moveTo(FloorPainter::LEFT, y);
        g.lineTo(FloorPainter::LEFT + FloorPainter::SIZE, y);
    }
    courtLines(g, w);
    // varnish: a broad soft sheen across the boards
    g.lineStyle();
    g.beginFill(P::WHITE, 0.06);
    // These corners are plain coordinates and do not follow LEFT, TOP or SIZE if those change.
    Sketch::polygon(g, {{0, 60}, {200, -30}, {330, -30}, {0, 120}});
    Sketch::polygon(g, {{120, 510}, {540, 250}, {540, 330}, {250, 510}});
    g.endFill();
}

// --- wedding: a pink carpet with a faint lattice and rosettes, the red runner down the aisle

void rosette(rt::Graphics& g, double x, double y, double r, P::Rgb colour, double alpha) {
    g.lineStyle();
    g.beginFill(colour, alpha);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        g.drawCircle(x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5);
    }
    g.endFill();
    g.beginFill(P::lighter(colour, 0.5), alpha);
    g.drawCircle(x, y, r * 0.3);
    g.endFill();
}

void wedding(rt::Graphics& g, const P::World& w) {
    base(g, w.floor);
    const double L = FloorPainter::LEFT, T = FloorPainter::TOP, S = FloorPainter::SIZE;
    g.lineStyle(1, P::darker(w.floor, 0.08), 1);
    // Offsets of plus or minus CELLS would only touch a corner of the area, so k stops one short
    // on both sides.
    for (int k = 1 - FloorPainter::CELLS; k < FloorPainter::CELLS; ++k) {
        // the diagonals through the cell corners, cut at the area's edges
        const double d = k * C;
        // Falling diagonal x - y = d, counted from the area's corner: d = 30 runs from (30, 0) to
        // (S, S - 30), and d = -30 from (0, 30) to (S - 30, S).
        g.moveTo(L + std::max(0.0, d), T + std::max(0.0, -d));
        g.lineTo(L + std::min(S, S + d), T + std::min(S, S - d));
        // Rising diagonal x + y = e; adding CELLS makes e start at one cell instead of below zero.
        // Past S the ends slide along the right and bottom edges.
        const double e = (k + FloorPainter::CELLS) * C;
        g.moveTo(L + std::min(S, e), T + std::max(0.0, e - S));
        g.lineTo(L + std::max(0.0, e - S), T + std::min(S, e));
    }
    // The lattice lines also cross in the cell middles, so each rosette sits on a crossing; those
    // in the runner's column are covered by it afterwards.
    for (int r = 0; r < FloorPainter::CELLS; ++r)
        for (int c = 0; c < FloorPainter::CELLS; ++c)
            if ((c + r) % 2 == 0)
                rosette(g, cellX(c) + C / 2, cellY(r) + C / 2, 5, P::darker(w.floor, 0.12), 0.9);

    // the runner along the middle column, with gold borders and a diamond band
    const double x0 = cellX(8) - 6, x1 = cellX(9) + 6, mid = (x0 + x1) / 2;
    g.lineStyle();
    g.beginFill(0x000000, 0.08);
    g.drawRect(x0 - 2, T, x1 - x0 + 4, S);
    g.endFill();
    g.beginFill(w.floorDetail);
    g.drawRect(x0, T, x1 - x0, S);
    g.endFill();
    g.beginFill(P::darker(w.floorDetail, 0.18));
    g.drawRect(x0, T, 3, S);
    g.drawRect(x1 - 3, T, 3, S);
    g.endFill();
    g.lineStyle(1.6, w.wallDetail, 1);
    g.moveTo(x0 + 5, T);
    g.lineTo(x0 + 5, T + S);
    g.moveTo(x1 - 5, T);
    g.lineTo(x1 - 5, T + S);
    for (int r = 0; r < FloorPainter::CELLS; ++r) {
        const double y = cellY(r) + C / 2, d = 6;
        g.lineStyle(1.2, w.wallDetail, 0.9);
        g.beginFill(P::lighter(w.floorDetail, 0.15));
        Sketch::polygon(g, {{mid, y - d}, {mid + d, y}, {mid, y + d}, {mid - d, y}});
        g.endFill();
        g.lineStyle();
        g.beginFill(w.wallDetail);
        g.drawCircle(mid, y, 1.6);
        g.drawCircle(mid, cellY(r), 1.1);
        g.endFill();
    }
    // scattered petals, white on the runner and blush on the carpet
    g.lineStyle();
    for (int i = 0; i < 110; ++i) {
        const rt::Point p = scatter(i, 31);
        // One scatter serves both carpet and runner: the petal's middle decides its colour, and
        // the pass comes after the runner so that petals can lie on it.
        const bool onRunner = p.x > x0 && p.x < x1;
        g.beginFill(onRunner ? 0xfff5f7 : P::darker(w.floor, 0.2), onRunner ? 0.9 : 0.75);
        Sketch::blob(g, p.x, p.y, Sketch::spread(i, 3, 31, 1.6, 2.6),
                     Sketch::spread(i, 4, 31, 1.0, 1.6), i, 0.2);
        g.endFill();
    }
}

// --- garden: mown grass in stripes, darker patches, tufts and a few small flowers

void garden(rt::Graphics& g, const P::World& w) {
    base(g, w.floor);
    g.lineStyle();
    g.beginFill(P::lighter(w.floor, 0.07));
    for (int c = 0; c < FloorPainter::CELLS; c += 2)
        g.drawRect(cellX(c), FloorPainter::TOP, C, FloorPainter::SIZE);
    g.endFill();
    for (int i = 0; i < 34; ++i) {
        const rt::Point p = scatter(i, 41);
        g.beginFill(w.floorDetail, 0.45);
        Sketch::blob(g, p.x, p.y, Sketch::spread(i, 3, 41, 14, 32), Sketch::spread(i, 4, 41, 9, 20),
                     i + 100, 0.3);
        g.endFill();
    }
    for (int i = 0; i < 220; ++i) {
        const rt::Point p = scatter(i, 43);
        const bool light = Sketch::hash(i, 5, 43) < 0.6;
        g.lineStyle(1.1, light ? w.accent : w.floorDetail, light ? 0.75 : 0.8);
        const double h = Sketch::spread(i, 6, 43, 3, 5);
        // Three blades fan out from one root: with h = 4 the middle one rises 4 straight up, while
        // the outer two lean 3.2 aside and end 1 lower.
        for (int b = -1; b <= 1; ++b) {
            g.moveTo(p.x + b * 1.2, p.y);
            g.curveTo(p.x + b * 1.8, p.y - h * 0.6, p.x + b * 3.2, p.y - h + std::abs(b));
        }
    }
    g.lineStyle();
    for (int i = 0; i < 40; ++i) {
        const rt::Point p = scatter(i, 47);
        const P::Rgb petal = Sketch::hash(i, 3, 47) < 0.5 ? 0xfdfcdc : 0xf7c8e0;
        g.beginFill(petal, 0.95);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            g.drawCircle(p.x + std::cos(a) * 1.6, p.y + std::sin(a) * 1.6, 1.2);
        }
        g.endFill();
        g.beginFill(0xf2c14e);
        g.drawCircle(p.x, p.y, 0.9);
        g.endFill();
    }
}

// --- cavern: flagstones, one to a cell, with cracks and a rare glowing seam

rt::Point corner(int c, int r) {
    // Corners on the outer border stay put to keep the area's outline straight. The inner shift
    // depends on the corner's own column and row, so the four stones that meet there work with the
    // same point.
    const bool edgeX = c == 0 || c == FloorPainter::CELLS,
               edgeY = r == 0 || r == FloorPainter::CELLS;
    return {cellX(c) + (edgeX ? 0 : Sketch::spread(c, r, 51, -2.5, 2.5)),
            cellY(r) + (edgeY ? 0 : Sketch::spread(c, r, 53, -2.5, 2.5))};
}

void cavern(rt::Graphics& g, const P::World& w) {
    base(g, w.floorDetail);
    for (int r = 0; r < FloorPainter::CELLS; ++r) {
        for (int c = 0; c < FloorPainter::CELLS; ++c) {
            // Clockwise from the upper left; the numbered picks from stone below count on this
            // order.
            rt::Point q[4] = {corner(c, r), corner(c + 1, r), corner(c + 1, r + 1),
                              corner(c, r + 1)};
            const double mx = (q[0].x + q[2].x) / 2, my = (q[0].y + q[2].y) / 2;
            std::vector<rt::Point> stone;
            for (int i = 0; i < 4; ++i) {
                // shrink towards the middle for the gaps, cut the corners for worn edges
                auto in = [&](rt::Point p, double k) {
                    return rt::Point{mx + (p.x - mx) * k, my + (p.y - my) * k};
                };
                const rt::Point a = in(q[i], 0.93), b = in(q[(i + 1) % 4], 0.93);
                // Each side gives two points, 12 and 88 percent along, which makes eight: 0 and 1
                // on the top side, 2 and 3 on the right, 4 and 5 on the bottom, 6 and 7 on the
                // left.
                stone.push_back({a.x + (b.x - a.x) * 0.12, a.y + (b.y - a.y) * 0.12});
                stone.push_back({a.x + (b.x - a.x) * 0.88, a.y + (b.y - a.y) * 0.88});
            }
            const double tone = Sketch::spread(c, r, 57, -0.08, 0.06);
            const P::Rgb rock = tone < 0 ? P::darker(w.floor, -tone) : P::lighter(w.floor, tone);
            g.lineStyle();
            Sketch::verticalFill(g, my - 15, my + 15, P::lighter(rock, 0.1), P::darker(rock, 0.1));
            Sketch::polygon(g, stone);
            g.endFill();
            g.lineStyle(1, P::lighter(rock, 0.25), 0.5);
            // Lights the top side and the two cut corners next to it, from the upper end of the
            // left side to the upper end of the right.
            Sketch::polyline(g, {stone[7], stone[0], stone[1], stone[2]});
            const double k = Sketch::hash(c, r, 59);
            // Below 0.4 the stone gets a dark crack, above 0.97 a glowing seam, and between them
            // it stays whole.
            if (k < 0.4 || k > 0.97) {
                std::vector<rt::Point> crack;
                double x = stone[0].x + 2, y = stone[0].y + Sketch::spread(c, r, 61, 3, 20);
                for (int s = 0; s < 4; ++s) {
                    crack.push_back({x, y});
                    // r * 4 + s gives each step in a column its own key: row 2 ends at 11 and row
                    // 3 starts at 12. With more than 4 steps the rows would begin to share keys.
                    x += Sketch::spread(c, r * 4 + s, 63, 4, 8);
                    y += Sketch::spread(c, r * 4 + s, 67, -4, 5);
                }
                if (k > 0.97) {
                    // a seam with embers deep in it
                    g.lineStyle(3, w.accent, 0.15);
                    Sketch::polyline(g, crack);
                    g.lineStyle(1, w.accent, 0.6);
                } else {
                    g.lineStyle(1.2, w.floorDetail, 0.9);
                }
                Sketch::polyline(g, crack);
            }
        }
    }
    g.lineStyle();
    for (int i = 0; i < 60; ++i) {
        const rt::Point p = scatter(i, 71);
        g.beginFill(P::darker(w.floor, 0.3), 0.8);
        Sketch::blob(g, p.x, p.y, 1.6, 1.1, i, 0.3);
        g.endFill();
        g.beginFill(P::lighter(w.floor, 0.3), 0.6);
        g.drawCircle(p.x - 0.4, p.y - 0.5, 0.5);
        g.endFill();
    }
}

// --- Egypt: sand with long dune ridges, wind ripples and pebbles

double duneY(int band, double x) {
    // Gives the ridge's y at x for one band. The two waves add up to at most 14 either way and the
    // bands are 68 apart, so neighbouring ridges stay at least 40 from each other.
    const double b = FloorPainter::TOP + 20 + band * 68;
    return b + 9 * std::sin(x / 61.0 + band * 1.7) + 5 * std::sin(x / 23.0 + band * 0.6);
}

void egypt(rt::Graphics& g, const P::World& w) {
    base(g, w.floor);
    g.lineStyle();
    for (int i = 0; i < 500; ++i) {
        const rt::Point p = scatter(i, 81);
        g.beginFill(Sketch::hash(i, 3, 81) < 0.5 ? w.floorDetail : P::lighter(w.floor, 0.4), 0.5);
        g.drawCircle(p.x, p.y, 0.6);
        g.endFill();
    }
    const double L = FloorPainter::LEFT, R = FloorPainter::LEFT + FloorPainter::SIZE;
    for (int band = 0; band < 8; ++band) {
        // the lee side of the ridge, shaded and fading down the slope
        const double y = duneY(band, L);
        // Blends from the detail colour into the floor's own, so the lower end melts into the
        // ground. It is set from the ridge's height at the left edge and holds for the whole band.
        Sketch::verticalFill(g, y - 10, y + 34, w.floorDetail, w.floor, 0.75);
        g.moveTo(L, y);
        for (double x = L; x <= R; x += 6) g.lineTo(x, duneY(band, x));
        const double floorEnd = FloorPainter::TOP + FloorPainter::SIZE;
        for (double x = R; x >= L; x -= 6)
            g.lineTo(x, std::min(floorEnd, duneY(band, x) + 26 + 6 * std::sin(x / 40)));
        g.endFill();
        g.lineStyle(1.6, P::lighter(w.floor, 0.45), 0.8);
        g.moveTo(L, y - 1);
        for (double x = L; x <= R; x += 6) g.lineTo(x, duneY(band, x) - 1);
        // The line is switched off before the next band, or its shaded shape would get an outline.
        g.lineStyle();
    }
    for (int i = 0; i < 110; ++i) {
        const rt::Point p = scatter(i, 83);
        g.lineStyle(0.9, P::darker(w.floorDetail, 0.12), 0.45);
        const double len = Sketch::spread(i, 3, 83, 8, 16);
        g.moveTo(p.x, p.y);
        // A crest and then a trough: the control points lie 1.6 off the line, so the curve itself
        // strays 0.8 from it.
        g.curveTo(p.x + len * 0.25, p.y - 1.6, p.x + len * 0.5, p.y);
        g.curveTo(p.x + len * 0.75, p.y + 1.6, p.x + len, p.y);
    }
    g.lineStyle();
    for (int i = 0; i < 36; ++i) {
        const rt::Point p = scatter(i, 87);
        g.lineStyle(0.8, P::darker(w.floorDetail, 0.35), 0.7);
        g.beginFill(P::darker(w.floorDetail, 0.05));
        Sketch::blob(g, p.x, p.y, Sketch::spread(i, 3, 87, 1.4, 2.6), 1.3, i, 0.3);
        g.endFill();
    }
    g.lineStyle();
}

}  // namespace

// Drawn in the coordinates of a single cell about 30 across, from its top-left, independent of the
// area's LEFT and TOP.
void FloorPainter::paintPlate(rt::Graphics& g) {
    constexpr P::Rgb STEEL = 0x9aa5b8;
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawRoundRect(1.5, 2.5, 28, 27, 7);
    g.endFill();
    g.lineStyle(1.4, P::outlineFor(STEEL), 1);
    Sketch::verticalFill(g, 1, 29, P::lighter(STEEL, 0.25), P::darker(STEEL, 0.2));
    g.drawRoundRect(1.5, 1.5, 27, 27, 7);
    g.endFill();
    // tread bars across the plate, and a bolt in each corner
    g.lineStyle(1.6, P::darker(STEEL, 0.3), 0.8);
    for (int i = 0; i < 4; ++i) {
        const double x = 7 + i * 5.3;
        g.moveTo(x, 8 + (i % 2) * 2), g.lineTo(x + 3, 11 + (i % 2) * 2);
        g.moveTo(x, 17 + (i % 2) * 2), g.lineTo(x + 3, 20 + (i % 2) * 2);
    }
    g.lineStyle();
    for (double x : {5.0, 25.0})
        for (double y : {5.0, 25.0}) {
            g.beginFill(P::darker(STEEL, 0.45));
            g.drawCircle(x, y, 1.3);
            g.endFill();
            g.beginFill(P::WHITE, 0.7);
            g.drawCircle(x - 0.4, y - 0.4, 0.5);
            g.endFill();
        }
    g.beginFill(P::WHITE, 0.35);
    g.drawRoundRect(5, 2.6, 20, 1.6, 1.6);
    g.endFill();
}

void FloorPainter::paint(rt::Graphics& g, WorldLook::Id world) {
    // in the order of WorldLook::Id
    static constexpr void (*floors[])(rt::Graphics&, const P::World&) = {
        garden, wedding, basketball, cavern, egypt, restaurant};
    // The id's number is the index, so a new world needs its own entry in the array at the place
    // of its enum value; value 2, for example, picks basketball.
    floors[static_cast<int>(world)](g, WorldLook::of(world).colours);
}

}  // namespace art
