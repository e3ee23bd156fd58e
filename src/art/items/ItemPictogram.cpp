/*
 * Draws the item pictures as vector shapes straight into the Graphics it is given. paint uses the
 * kind as an index into a table of painters, and each painter builds its picture from back to
 * front out of shared helpers for polygons, flames, bombs, wheels and stars. The line style is
 * state kept in the Graphics, so a helper that sets it has to clear it before unlined shapes
 * follow. familyOf and rimOf are separate lookups that group the kinds and give each group its
 * colour. Coordinates are centred on the origin, with y growing downwards.
 */
#include "art/items/ItemPictogram.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/Point.h"

namespace art {

namespace {

using Rgb = Palette::Rgb;
using Kind = ItemPictogram::Kind;
using Pts = std::vector<rt::Point>;

constexpr double LINE = 1.2;
constexpr Rgb STEEL = Palette::STEEL;
constexpr Rgb DARK = 0x2c3042;
constexpr Rgb WOOD = Palette::WOOD;
constexpr Rgb RED = Palette::WEAPON_RED;

// Sets the outline to a colour derived from the fill and leaves it set, so the caller has to clear
// it when the shape is done.
void ink(rt::Graphics& g, Rgb fill, double width = LINE) {
    g.lineStyle(width, Palette::outlineFor(fill));
}

// Starting at the last point makes the first lineTo draw the closing edge, so lists need not
// repeat their first point. The list must not be empty, and the caller begins and ends the fill.
void path(rt::Graphics& g, const Pts& pts) {
    g.moveTo(pts.back().x, pts.back().y);
    for (const auto& p : pts) g.lineTo(p.x, p.y);
}

// A closed polygon with the style's outline, lit about its first point's box.
void poly(rt::Graphics& g, Rgb fill, const Pts& pts) {
    // The first point only seeds the box, which then grows over the whole list. Its centre and
    // half its longer side place the light: the car body spans x -10 to 10 and y -7 to 4, which
    // gives centre (0, -1.5) and radius 10.
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    ink(g, fill);
    Style::beginLit(g, fill, (x0 + x1) / 2, (y0 + y1) / 2, std::max(x1 - x0, y1 - y0) / 2);
    path(g, pts);
    g.endFill();
    g.lineStyle();
}

// `pts` turned by `degrees` (clockwise) and then moved by (dx, dy).
Pts turned(const Pts& pts, double degrees, double dx = 0, double dy = 0) {
    // With y pointing down, a positive angle turns clockwise on screen: (1, 0) turned by 90
    // degrees becomes (0, 1), so right becomes down.
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    Pts out;
    out.reserve(pts.size());
    for (const auto& p : pts) out.push_back({p.x * c - p.y * s + dx, p.x * s + p.y * c + dy});
    return out;
}

// Returns corner points instead of drawing, so that turned can tilt the rectangle before poly
// fills it.
Pts rect(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// x and y are the top-left corner of the ellipse's box, not its centre. The line style is cleared
// first, so a glint also ends an outline left on by the shape before it.
void glint(rt::Graphics& g, double x, double y, double w, double h, double alpha = 0.6) {
    g.lineStyle();
    g.beginFill(Palette::WHITE, alpha);
    g.drawEllipse(x, y, w, h);
    g.endFill();
}

void sparkle(rt::Graphics& g, double x, double y, double s, Rgb c = Palette::WHITE) {
    Style::sparkle(g, x, y, s, c);
}

// A teardrop flame pointing up, scaled about its foot.
void flame(rt::Graphics& g, double cx, double foot, double s, Rgb fill, bool outlined) {
    // The curves below are written for a flame from y -10 at the tip to 9 at the foot. These two
    // map that space so that 9 lands on foot, which makes the flame 19 * s high whatever its
    // scale.
    auto X = [&](double x) { return cx + x * s; };
    auto Y = [&](double y) { return foot + (y - 9) * s; };
    if (outlined)
        g.lineStyle(LINE, 0x8c1d0c);
    else
        g.lineStyle();
    g.beginFill(fill);
    // Runs from the tip down the right side to the foot, up the left side to a small notch at (-4,
    // -6) and back to the tip, so the path closes itself.
    g.moveTo(X(0), Y(-10));
    g.cubicCurveTo(X(2), Y(-5), X(8), Y(-3), X(7), Y(3));
    g.cubicCurveTo(X(6.5), Y(7.5), X(3), Y(9), X(0), Y(9));
    g.cubicCurveTo(X(-3.5), Y(9), X(-7), Y(7), X(-7), Y(2.5));
    g.cubicCurveTo(X(-7), Y(-1), X(-4.5), Y(-2.5), X(-4), Y(-6));
    g.cubicCurveTo(X(-2), Y(-4), X(-1), Y(-6), X(0), Y(-10));
    g.endFill();
    g.lineStyle();
}

// The three flames share one foot, so the smaller ones nest at the bottom of the larger. At scale
// 1 they are 19, 13.7 and 8.7 high. Only the outermost has an outline, and it must be drawn first
// or it would cover the others.
void fire(rt::Graphics& g, double cx, double foot, double s) {
    flame(g, cx, foot, s, 0xe63d1c, true);
    flame(g, cx + 0.4 * s, foot, s * 0.72, 0xff8a1c, false);
    flame(g, cx + 0.6 * s, foot, s * 0.46, 0xffd23f, false);
    g.beginFill(0xfff7dc);
    // The pale core is centred at cx + 0.6 * s, the same shift as the innermost flame, and ends
    // 0.4 * s above the foot.
    g.drawEllipse(cx - 1.3 * s + 0.6 * s, foot - 3.6 * s, 2.6 * s, 3.2 * s);
    g.endFill();
}

// Each part is placed and sized from r, apart from line widths and the cap's corners, so the same
// code serves the large bomb of extraBomb and the small one of kickShoes. The fuse ends at (cx +
// r, cy - 1.55 * r).
void bomb(rt::Graphics& g, double cx, double cy, double r) {
    Style::ball(g, cx, cy, r, DARK);
    glint(g, cx - r * 0.62, cy - r * 0.66, r * 0.36, r * 0.24, 0.9);
    Style::block(g, cx + r * 0.15, cy - r * 1.12, r * 0.62, r * 0.42, 0.8, 0x8a8f9c);
    Style::stroke(
        g, {{cx + r * 0.45, cy - r * 1.1}, {cx + r * 0.7, cy - r * 1.5}, {cx + r, cy - r * 1.55}},
        1.1, 0xc9a46a);
}

void spark(rt::Graphics& g, double x, double y, double s) {
    g.beginFill(0xffb703, 0.55);
    g.drawCircle(x, y, 2.6 * s);
    g.endFill();
    sparkle(g, x, y, 3.4 * s, 0xfff3b0);
    g.beginFill(Palette::WHITE);
    g.drawCircle(x, y, 0.9 * s);
    g.endFill();
}

void wheel(rt::Graphics& g, double x, double y, double r) {
    Style::ball(g, x, y, r, 0x2b2d42);
    Style::ball(g, x, y, r * 0.45, STEEL);
}

// --- the pictures

void extraBomb(rt::Graphics& g) {
    bomb(g, -1, 2.2, 7.2);
    // The bomb's fuse ends at (-1 + 7.2, 2.2 - 1.55 * 7.2), about (6.2, -9), so the spark sits on
    // its tip. Moving or resizing the bomb means moving the spark too.
    spark(g, 6.4, -9.2, 1.05);
    // "+1" would be text; a plus badge reads the same and stays crisp at any size.
    Style::ball(g, 6, 6, 3.6, 0x2ecc71);
    // One wide bar and two stubs above and below it, which touch but do not overlap. Together they
    // span 4 to 8 both ways, centred on the badge at (6, 6).
    g.beginFill(Palette::WHITE);
    g.drawRect(4, 5.3, 4, 1.4);
    g.drawRect(5.3, 4, 1.4, 1.3);
    g.drawRect(5.3, 6.7, 1.4, 1.3);
    g.endFill();
}

void blastPower(rt::Graphics& g) {
    // A foot at 9.5 and a height of 19 put the tip at -9.5, so the fire fills the box evenly.
    fire(g, 0, 9.5, 1.0);
}

void speed(rt::Graphics& g) {
    // A roller skate racing right, with speed lines behind it.
    for (double y : {-4.0, 0.0, 4.0})
        Style::stroke(g, {{-10, y}, {-6.5 + (y == 0 ? 1 : 0), y}}, 1.3, 0xe8fbff);
    poly(g, 0x3a86ff, {{-6, -8}, {0, -8}, {0.5, -2}, {6.5, 0}, {8.5, 2.5}, {8.5, 5}, {-6, 5}});
    // Reuses the front points of the boot's outline, so the white part follows the same edge from
    // the ankle to the sole.
    poly(g, Palette::WHITE, {{0.5, -2}, {6.5, 0}, {8.5, 2.5}, {8.5, 5}, {2.5, 5}, {1.5, 0.5}});
    Style::stroke(g, {{-5.5, 3.5}, {8, 3.5}}, 1.4, 0xffd166);
    Style::stroke(g, {{-2, -5}, {0, -5.5}}, 0.9, Palette::WHITE);
    // The wheels come last to lie over the sole. They reach down to 7.5 + 2.4 = 9.9, just inside
    // the box.
    wheel(g, -3.5, 7.5, 2.4);
    wheel(g, 5, 7.5, 2.4);
}

void life(rt::Graphics& g) {
    ink(g, 0xff3b5c);
    Style::beginLit(g, 0xff3b5c, -1, -1, 9);
    // Starts at the bottom point, goes round the left lobe into the notch at (0, -5), then mirrors
    // those two curves with x negated back to the start.
    g.moveTo(0, 9);
    g.cubicCurveTo(-12, 1, -9.5, -9, -4.8, -9);
    g.cubicCurveTo(-2.2, -9, -0.6, -7, 0, -5);
    g.cubicCurveTo(0.6, -7, 2.2, -9, 4.8, -9);
    g.cubicCurveTo(9.5, -9, 12, 1, 0, 9);
    g.endFill();
    // glint clears the heart's outline, so no separate lineStyle call is needed here.
    glint(g, -6.5, -6.5, 4, 2.8, 0.75);
}

void kickShoes(rt::Graphics& g) {
    // A kicking boot, toe up, and the bomb it sends flying.
    bomb(g, 5.8, -3.2, 4.2);
    for (int i = 0; i < 3; ++i)
        Style::stroke(g, {{-0.5 - i * 0.6, -7.5 + i * 3.2}, {-3 - i * 0.6, -7 + i * 3.6}}, 0.9,
                      0xe8fbff);
    // The boot is described lying flat. Its upper, white front and sole all go through the same
    // turn of -14 degrees and the same shift, which lifts the toe and keeps the parts aligned;
    // change these values in all three calls together.
    const Pts boot{{-8.5, -5}, {-3.5, -5}, {-3, 1}, {3, 1.5}, {6.5, 3.5}, {7, 6.5}, {-8.5, 6.5}};
    poly(g, RED, turned(boot, -14, -1, 2.5));
    poly(g, Palette::WHITE,
         turned({{-3, 1}, {3, 1.5}, {6.5, 3.5}, {7, 6.5}, {1, 6.5}}, -14, -1, 2.5));
    poly(g, 0x3b3f4a, turned(rect(-8.7, 6.3, 16, 2.4), -14, -1, 2.5));
    Style::stroke(g, {{-7.5, -2.5}, {-4, -3.3}}, 1, Palette::WHITE);
}

void star(rt::Graphics& g, double cx, double cy, double r, Rgb fill) {
    Pts pts;
    // Ten points 36 degrees apart alternate between the full radius and 0.45 of it. The first
    // angle is -90 degrees, so one tip points straight up at cy - r.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    ink(g, fill);
    // Lit about the given centre rather than through poly, because the bounding box of a
    // five-pointed star is centred about 0.1 * r higher.
    Style::beginLit(g, fill, cx, cy, r);
    path(g, pts);
    g.endFill();
    g.lineStyle();
}

void invincibility(rt::Graphics& g) {
    g.beginFill(0xfff3b0, 0.5);
    g.drawCircle(0, 0.5, 10);
    g.endFill();
    star(g, 0, 1, 10, 0xffc91a);
    glint(g, -3.5, -4, 3.5, 2.5, 0.8);
    sparkle(g, 7.5, -7, 2.4);
    sparkle(g, -8, 6, 1.8);
}

void shield(rt::Graphics& g) {
    // Adds only the path, scaled about the origin; the caller sets fill and outline. Drawn at 1
    // and then at 0.72, it leaves a steel border: the sides are at 8.5 and 6.12, so the border is
    // about 2.4 wide there.
    auto outline = [&](double s) {
        g.moveTo(0, -9.5 * s);
        g.cubicCurveTo(3 * s, -7.5 * s, 6 * s, -7 * s, 8.5 * s, -7 * s);
        g.cubicCurveTo(8.5 * s, 1 * s, 5.5 * s, 6.5 * s, 0, 10 * s);
        g.cubicCurveTo(-5.5 * s, 6.5 * s, -8.5 * s, 1 * s, -8.5 * s, -7 * s);
        g.cubicCurveTo(-6 * s, -7 * s, -3 * s, -7.5 * s, 0, -9.5 * s);
    };
    ink(g, STEEL);
    Style::beginLit(g, STEEL, 0, 0, 9);
    outline(1);
    g.endFill();
    ink(g, 0x3a86ff);
    Style::beginLit(g, 0x3a86ff, 0, 0, 7);
    outline(0.72);
    g.endFill();
    g.lineStyle();
    star(g, 0, 0.5, 4.2, Palette::WHITE);
    glint(g, -5, -5.5, 3.2, 2.2, 0.55);
}

// The disc, ring and star are all centred on x 0, so the icon's sideways squeeze makes the coin
// appear to turn in place.
void coin(rt::Graphics& g) {
    Style::ball(g, 0, 0, 9.5, 0xf4c430);
    g.lineStyle(1.2, 0xc99700, 0.9);
    g.drawCircle(0, 0, 6.8);
    g.lineStyle();
    star(g, 0, 0.4, 4.8, 0xffe066);
    sparkle(g, 6, -6.5, 2.4);
}

void hammer(rt::Graphics& g) {
    Style::stroke(g, {{-7, 8.5}, {2.5, -2}}, 2.8, WOOD);
    // The handle runs up to the right, and 42 degrees sets the head square across it. The head and
    // its caps are laid out about the origin and share one turn and shift. The caps are 8.4 high
    // against the head's 7.2, so they stand out on both sides.
    poly(g, STEEL, turned(rect(-7, -3.6, 14, 7.2), 42, 3.5, -4));
    poly(g, RED, turned(rect(-7.8, -4.2, 3.6, 8.4), 42, 3.5, -4));
    poly(g, RED, turned(rect(4.2, -4.2, 3.6, 8.4), 42, 3.5, -4));
    glint(g, 0, -7, 3, 1.6, 0.6);
}

void launcher(rt::Graphics& g) {
    // A rocket climbing to the upper right with its exhaust behind it.
    auto at = [](const Pts& pts) {
        // The rocket's points are written pointing right. Enlarging by 1.3 and turning by -45
        // degrees sends the nose from (9.5, 0) to about (8.2, -8.2).
        Pts big;
        for (const auto& p : pts) big.push_back({p.x * 1.3, p.y * 1.3});
        return turned(big, -45, -0.5, 0.5);
    };
    poly(g, 0xff8a1c, at({{-9.5, 0}, {-5.5, -2.4}, {-5.5, 2.4}}));
    poly(g, 0xffd23f, at({{-7.8, 0}, {-5.5, -1.2}, {-5.5, 1.2}}));
    poly(g, RED, at({{-5, -2.5}, {-8, -5.8}, {-2, -2.5}}));
    poly(g, RED, at({{-5, 2.5}, {-8, 5.8}, {-2, 2.5}}));
    poly(g, 0xf1f3f5, at({{-5.5, -3}, {4, -3}, {5, -2}, {5, 2}, {4, 3}, {-5.5, 3}}));
    poly(g, RED, at({{4, -3}, {6.5, -2}, {9.5, 0}, {6.5, 2}, {4, 3}}));
    // A one-point list takes the window's centre through the same mapping as the hull. Only the
    // position is mapped, so the radius of 2.1 is the final size.
    const Pts window = at({{0.5, 0}});
    Style::ball(g, window[0].x, window[0].y, 2.1, 0x48cae4);
}

void gun(rt::Graphics& g, Rgb body, Rgb grip, Rgb trim, bool laser) {
    // The grip goes first so that the body covers its top end.
    poly(g, grip, {{-6, 0}, {-2, 0}, {-3, 8}, {-7.5, 8}});
    Style::block(g, -9, -5.5, 14, 7, 3, body);
    if (laser) {
        // Each ring is 0.6 taller than the one before and starts 0.3 higher, so all three stay
        // centred on y -2, the height of the muzzle glow.
        for (int i = 0; i < 3; ++i)
            Style::block(g, 4.5 + i * 1.8, -4.5 - i * 0.3, 1.6, 5 + i * 0.6, 0.6, trim);
        g.beginFill(0x7df9ff, 0.55);
        g.drawCircle(10.2, -2, 2.8);
        g.endFill();
        Style::ball(g, 10.2, -2, 1.5, 0xe8fbff);
        Style::ball(g, -4.5, -5.5, 2.6, 0x7df9ff);
    } else {
        Style::block(g, 4.5, -3.5, 5, 3, 1.2, trim);
        Style::oval(g, -3.5, -7.5, 4, 2.6, trim);
        // the squirt
        ink(g, 0x48cae4);
        Style::beginLit(g, 0x90e0ef, 10, 3, 2);
        // Two mirrored curves from the tip at (10, 0) to the round end at (10, 5) and back make
        // the drop.
        g.moveTo(10, 0);
        g.curveTo(12.2, 3.6, 10, 5);
        g.curveTo(7.8, 3.6, 10, 0);
        g.endFill();
        g.lineStyle();
    }
}

void laserGun(rt::Graphics& g) {
    gun(g, 0x7b2cbf, 0x3c096c, STEEL, true);
}

void waterGun(rt::Graphics& g) {
    gun(g, 0x3a86ff, 0xffd166, 0xffd166, false);
}

void flamer(rt::Graphics& g) {
    // The fuel tank, the nozzle and a tongue of fire out of it.
    Style::block(g, -9.5, -7, 6, 15, 2.8, RED);
    Style::block(g, -8.6, -9, 4.2, 2.6, 1, STEEL);
    Style::stroke(g, {{-3.5, 3}, {-1, 3}, {-1, -1}, {3, -1}}, 2, 0x6c757d);
    Style::block(g, 1.5, -3, 4.5, 4, 1.2, STEEL);
    g.lineStyle();
    // fire pointing right: the flame picture turned on its side
    const double cx = 8, cy = -1;
    // s changes the height and reach but not the left edge, which stays at cx - 2 = 6, where the
    // nozzle block ends (1.5 + 4.5). Called from large to small, the licks nest there like the
    // flames in fire.
    auto lick = [&](double s, Rgb c, bool edge) {
        if (edge) g.lineStyle(1, 0x8c1d0c);
        g.beginFill(c);
        g.moveTo(cx - 2, cy - 3 * s);
        g.cubicCurveTo(cx + 2 * s, cy - 3.5 * s, cx + 3.5 * s, cy - 1.5 * s, cx + 4.5 * s, cy);
        g.cubicCurveTo(cx + 3.5 * s, cy + 1.5 * s, cx + 2 * s, cy + 3.5 * s, cx - 2, cy + 3 * s);
        g.endFill();
        g.lineStyle();
    };
    lick(1, 0xe63d1c, true);
    lick(0.7, 0xff8a1c, false);
    lick(0.42, 0xffd23f, false);
}

void grenade(rt::Graphics& g) {
    Style::oval(g, -0.5, 2.5, 6.8, 7.5, 0x5a8f29);
    g.lineStyle(0.9, 0x33561a, 0.9);
    // The grooves run from -6.6 to 5.6, centred on x -0.5 like the body, and sag by their control
    // point to suggest a round surface.
    for (double y : {0.0, 4.0}) {
        g.moveTo(-6.6, y);
        g.curveTo(-0.5, y + 1.6, 5.6, y);
    }
    g.moveTo(-0.5, -4.8);
    g.lineTo(-0.5, 9.8);
    g.lineStyle();
    // Drawn after the grooves so that the cap, which reaches down to y -4, hides the start of the
    // vertical one at -4.8.
    Style::block(g, -3.5, -8, 6, 4, 1.2, 0x8a8f9c);
    Style::stroke(g, {{2.2, -7.2}, {6.5, -5.5}, {7.5, 0}}, 1.3, 0xb0b6bf);
    Style::ring(g, -4.5, -8.8, 2.4, 0.9, 0xffd166);
}

void bowlingBall(rt::Graphics& g) {
    Style::ball(g, 0, 0.5, 9, 0x5a189a);
    for (const auto& [x, y] : {std::pair{0.5, -3.5}, {3.8, -2.2}, {2.6, 1.2}}) {
        g.beginFill(0x1b0b2e);
        g.drawCircle(x, y, 1.25);
        g.endFill();
    }
}

void shuriken(rt::Graphics& g, double cx, double cy, double r, double turn) {
    Pts pts;
    // Eight points 45 degrees apart alternate between r and 0.32 * r, which makes four blades. At
    // turn 0 the first blade points right, unlike star, which starts at the top.
    for (int i = 0; i < 8; ++i) {
        const double a = turn * M_PI / 180 + i * M_PI / 4;
        const double rr = i % 2 ? r * 0.32 : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    poly(g, 0xaab4c0, pts);
    g.lineStyle(0.8, 0x4a5361);
    g.beginFill(0x2b2d42);
    g.drawCircle(cx, cy, r * 0.2);
    g.endFill();
    g.lineStyle();
    g.lineStyle(0.8, Palette::WHITE, 0.8);
    g.moveTo(cx - r * 0.1, cy - r * 0.35);
    g.lineTo(cx - r * 0.05, cy - r * 0.85);
    g.lineStyle();
}

void ninjaStars(rt::Graphics& g) {
    // The smaller star is drawn first, so the larger one lies in front where they overlap.
    shuriken(g, 4.5, -4.5, 6, 20);
    shuriken(g, -2, 2, 8.6, -5);
}

void powerFist(rt::Graphics& g) {
    // A boxing glove punching right: laced cuff, the padded fist, the thumb along its top.
    poly(g, Palette::WHITE, {{-10.5, -5}, {-5, -6}, {-5, 6.5}, {-10.5, 5.5}});
    Style::stroke(g, {{-9.8, 0.2}, {-5.8, 0.2}}, 1.4, RED);
    ink(g, RED);
    Style::beginLit(g, RED, 1, -2, 9);
    // The fist's left edge at -5.5 overlaps the cuff, which ends at -5, so no gap shows between
    // them.
    g.moveTo(-5.5, -6.5);
    g.cubicCurveTo(-3, -10.5, 8.5, -10.5, 10, -2);
    g.cubicCurveTo(11, 5, 6, 8.5, -1, 8);
    g.lineTo(-5.5, 7);
    g.lineTo(-5.5, -6.5);
    g.endFill();
    // the thumb, folded over the front of the fist
    ink(g, RED);
    // The thumb has the fist's colour, so its outline and its own, smaller light are what set it
    // apart.
    Style::beginLit(g, RED, -1, -4, 5);
    g.moveTo(-5, -4);
    g.cubicCurveTo(-3, -7.5, 3, -7, 4, -3.5);
    g.cubicCurveTo(4.5, -1.5, 2, -0.5, -1, -1.5);
    g.cubicCurveTo(-3, -2, -4.5, -2.5, -5, -4);
    g.endFill();
    g.lineStyle(1, Palette::darker(RED, 0.45), 0.9);
    g.moveTo(2, 2.5);
    g.curveTo(6, 2, 8.5, -0.5);
    g.lineStyle();
    glint(g, -0.5, -9, 6, 2.2, 0.55);
}

void motorcycle(rt::Graphics& g) {
    // The wheels come before the body, which hides their tops: they start at y 1 and the body
    // reaches down to 3. car uses the same order.
    wheel(g, -6, 5, 4);
    wheel(g, 6.5, 5, 4);
    poly(g, RED, {{-8, 0}, {-3, -3}, {4, -3}, {8, 1}, {5, 3}, {-6, 3}});
    Style::block(g, -6.5, -5.5, 8, 3, 1.4, 0x3b3f4a);
    Style::stroke(g, {{5, -2}, {3.5, -7.5}, {6, -8.5}}, 1.2, 0x6c757d);
    Style::ball(g, 8.5, -1.5, 1.5, 0xfff3b0);
}

void car(rt::Graphics& g) {
    wheel(g, -5.5, 5.5, 3.6);
    wheel(g, 6, 5.5, 3.6);
    poly(g, 0xffd166,
         {{-10, 4}, {-10, -1}, {-5, -2}, {-2.5, -7}, {4.5, -7}, {7.5, -2}, {10, -1}, {10, 4}});
    // The two windows stop at x 1.5 and start again at 2.8, which leaves a strip of body between
    // them as the door pillar.
    poly(g, 0xbde0fe, {{-1.5, -5.8}, {1.5, -5.8}, {1.5, -2.2}, {-4, -2.2}});
    poly(g, 0xbde0fe, {{2.8, -5.8}, {4, -5.8}, {6, -2.2}, {2.8, -2.2}});
    Style::stroke(g, {{-9, 1.5}, {9, 1.5}}, 1.2, RED);
    Style::ball(g, 9, 0, 1.2, 0xfff3b0);
}

void frog(rt::Graphics& g) {
    constexpr Rgb FROG = 0x70c94a;
    Style::oval(g, 0, 3, 9.5, 6.8, FROG);
    for (double x : {-5.0, 5.0}) {
        Style::ball(g, x, -4, 3.8, FROG);
        Style::ball(g, x, -4, 2.5, Palette::WHITE);
        g.beginFill(0x1b1b1b);
        // The 0.4 offset is added on both sides, not mirrored, so both eyes look the same way.
        g.drawCircle(x + 0.4, -3.6, 1.3);
        g.endFill();
    }
    g.lineStyle(1.1, 0x2d6a1f);
    g.moveTo(-5, 4);
    g.curveTo(0, 8, 5, 4);
    g.lineStyle();
    for (double x : {-6.5, 6.5}) {
        g.beginFill(0xff8fab, 0.7);
        // drawEllipse takes the box's corner, so half the width is subtracted to centre the cheek
        // on x.
        g.drawEllipse(x - 1.5, 3.5, 3, 1.8);
        g.endFill();
    }
}

void dragon(rt::Graphics& g) {
    // A dragon's head seen from the side, breathing a puff of fire, its wing behind.
    constexpr Rgb DRAGON = 0x52b788, WING = 0x9d4edd, HORN = 0xfff1d6;
    // The wing, the horn and the neck spikes come before the head so that its outline covers their
    // roots.
    poly(g, WING, {{-3, -1}, {-9.5, -9.5}, {-8.5, -4.5}, {-10.5, -1}, {-8, 3}});
    poly(g, HORN, {{-3.5, -5.5}, {-7.5, -10}, {-1, -7}});
    // Each spike is the first one moved 2.5 right and 3.2 up, so the row climbs the back of the
    // neck from (-9, 3.5) to (-4, -2.9).
    for (int i = 0; i < 3; ++i)
        poly(g, 0x2d9f6f,
             {{-9 + i * 2.5, 3.5 - i * 3.2},
              {-11.5 + i * 2.5, 2.5 - i * 3.2},
              {-8.5 + i * 2.5, 1 - i * 3.2}});
    ink(g, DRAGON);
    Style::beginLit(g, DRAGON, -1, -1, 8);
    g.moveTo(-7, 7);
    g.cubicCurveTo(-9, -1, -6, -7, 0, -7);
    g.cubicCurveTo(3, -7, 4, -4, 5, -3);
    g.lineTo(8.5, -2.5);
    g.cubicCurveTo(10, -2, 10, 2.5, 8, 3);
    g.lineTo(1, 4);
    g.cubicCurveTo(0, 6, -3, 8, -7, 7);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xb7e4c7);
    g.drawEllipse(-5.5, 3, 6, 3.2);
    g.endFill();
    Style::ball(g, -0.5, -3.5, 2.2, Palette::WHITE);
    g.beginFill(0x1b1b1b);
    g.drawEllipse(0, -4.8, 1.2, 2.6);
    g.endFill();
    g.beginFill(0x2d6a4f);
    g.drawCircle(7.5, -1.2, 0.7);
    g.endFill();
    g.lineStyle(1, 0x2d6a4f);
    g.moveTo(1.5, 1.5);
    g.lineTo(8, 1);
    g.lineStyle();
    // At scale 0.3 the flame is 5.7 high, so its tip is at y 2.9, level with the front of the jaw,
    // and its foot at 8.6.
    flame(g, 9.8, 8.6, 0.3, 0xff8a1c, true);
}

}  // namespace

// Kinds that are not listed count as power-ups. A new weapon or ride has to be added here, or it
// gets the blue rim without any compile error.
ItemPictogram::Family ItemPictogram::familyOf(Kind kind) {
    switch (kind) {
        case Kind::Coin:
            return Family::Coin;
        case Kind::Hammer:
        case Kind::Launcher:
        case Kind::LaserGun:
        case Kind::Flamer:
        case Kind::WaterGun:
        case Kind::Grenade:
        case Kind::BowlingBall:
        case Kind::NinjaStars:
        case Kind::PowerFist:
            return Family::Weapon;
        case Kind::Motorcycle:
        case Kind::Car:
        case Kind::Frog:
        case Kind::Dragon:
            return Family::Ride;
        default:
            return Family::PowerUp;
    }
}

Palette::Rgb ItemPictogram::rimOf(Family family) {
    switch (family) {
        case Family::PowerUp:
            return 0x2f7fe0;
        case Family::Weapon:
            return 0xe03a3a;
        case Family::Ride:
            return 0x2fb344;
        case Family::Coin:
            return 0xe8b20c;
    }
    // The switch names each family, so this return is reached only by a value outside the enum,
    // which gets the power-up blue.
    return 0x2f7fe0;
}

void ItemPictogram::paint(rt::Graphics& g, Kind kind) {
    using Painter = void (*)(rt::Graphics&);
    // The entries must follow the order in which Kind is declared: Kind::Coin is 7, and coin is
    // the entry at index 7.
    static constexpr Painter PAINTERS[] = {
        extraBomb,   blastPower, speed,     life,       kickShoes, invincibility, shield,
        coin,        hammer,     launcher,  laserGun,   flamer,    waterGun,      grenade,
        bowlingBall, ninjaStars, powerFist, motorcycle, car,       frog,          dragon};
    // Checks the number of painters, not their order, and counts on Dragon staying the last kind.
    // The lookup below has no range check.
    static_assert(std::size(PAINTERS) == static_cast<std::size_t>(Kind::Dragon) + 1);
    PAINTERS[static_cast<std::size_t>(kind)](g);
}

}  // namespace art
