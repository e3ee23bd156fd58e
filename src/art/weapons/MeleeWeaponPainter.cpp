/*
 * Draws the hammer, the glove, its spring and the motion and impact effects as vector paths in the
 * caller's Graphics. Nothing is kept between calls, and each piece clears the line style once it
 * has drawn, so the next shape starts without an outline. Within a piece the order of calls is the
 * stacking order, with later shapes covering earlier ones. Turning and placing are left to the
 * clips, whose hit points and glove offsets rely on the dimensions used here.
 */
#include "art/weapons/MeleeWeaponPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/style/Palette.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using Rgb = Palette::Rgb;

constexpr Rgb WOOD = Palette::WOOD;
constexpr Rgb STEEL = Palette::STEEL;
constexpr Rgb RED = Palette::WEAPON_RED;
constexpr Rgb CUFF = 0xf1faee;
constexpr Rgb SPRING = 0x9aa5b1;
constexpr Rgb BANG = 0xffe066;
constexpr double LINE = 1.2;

// The light sits at the box's centre with half the longer side as its radius, so the 7 by 12
// hammer head gets 6.
void roundBox(rt::Graphics& g, Rgb fill, double x, double y, double w, double h, double r) {
    g.lineStyle(LINE, Palette::outlineFor(fill));
    Style::beginLit(g, fill, x + w / 2, y + h / 2, std::max(w, h) / 2);
    g.drawRoundRect(x, y, w, h, r);
    g.endFill();
    g.lineStyle();
}

void glint(rt::Graphics& g, double x, double y, double w, double h, double alpha = 0.6) {
    g.lineStyle();
    g.beginFill(Palette::WHITE, alpha);
    g.drawEllipse(x, y, w, h);
    g.endFill();
}

// A five-pointed star about (cx, cy).
void star(rt::Graphics& g, double cx, double cy, double r, Rgb fill, double alpha) {
    g.lineStyle(0.8, Palette::outlineFor(fill), alpha);
    g.beginFill(fill, alpha);
    // Eleven points bring the outline back to its first one; even steps lie at r, odd ones at 0.45
    // r, and starting at -90 degrees puts a tip on top because y grows downward.
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        i == 0 ? g.moveTo(x, y) : g.lineTo(x, y);
    }
    g.endFill();
    g.lineStyle();
}

}  // namespace

void MeleeWeaponPainter::hammer(rt::Graphics& g) {
    // The handle ends at x = 9, inside the head that begins at 6 and is painted over it
    // afterwards.
    Style::stroke(g, {{-1.5, 0}, {HAMMER_LENGTH - 4, 0}}, 2.4, WOOD);
    // the grip's binding
    g.lineStyle(1, Palette::darker(WOOD, 0.4));
    for (double x : {0.5, 2.5}) {
        g.moveTo(x, -1.2);
        g.lineTo(x + 0.8, 1.2);
    }
    g.lineStyle();
    // The head spans x = 6 to 13, which puts its middle at HEAD_CENTRE (9.5), and the red faces
    // end at y = -7 and 7, which is HEAD_FACE; the swing clip computes its hit point from both
    // constants, so they must change together.
    const double head = HAMMER_LENGTH - 7;
    roundBox(g, STEEL, head, -6, 7, 12, 2.5);
    roundBox(g, RED, head - 0.6, -7, 8.2, 3.2, 1.6);
    roundBox(g, RED, head - 0.6, 3.8, 8.2, 3.2, 1.6);
    glint(g, head + 1.2, -3.5, 1.8, 6, 0.55);
}

void MeleeWeaponPainter::glove(rt::Graphics& g, double squash) {
    // Full squash shortens the fist from 10 to 7.5 and makes it 1.2 times as tall; the cuff keeps
    // its width, so the glove gives way at the knuckles and not at the wrist.
    const double len = GLOVE_LENGTH * (1 - 0.25 * squash), tall = 1 + 0.2 * squash;
    // the laced cuff
    roundBox(g, CUFF, -1, -4.2 * tall, 3.6, 8.4 * tall, 1.6);
    g.lineStyle(1, RED);
    g.moveTo(0.8, -2.4 * tall);
    g.lineTo(0.8, 2.4 * tall);
    g.lineStyle();
    // the padded fist
    g.lineStyle(LINE, Palette::outlineFor(RED));
    Style::beginLit(g, RED, len * 0.55, -1, 6);
    g.moveTo(2.4, -4.6 * tall);
    // The knuckles pass through len + 1, which is 11 without squash, the same length the punch
    // clip takes off the tip to find the wrist.
    g.cubicCurveTo(4, -7.4 * tall, len + 0.5, -7 * tall, len + 1, -1);
    g.cubicCurveTo(len + 1.4, 4.8 * tall, len - 2, 6.4 * tall, 4, 6 * tall);
    g.lineTo(2.4, 5.4 * tall);
    g.lineTo(2.4, -4.6 * tall);
    g.endFill();
    // the thumb folded over the top
    g.lineStyle(LINE, Palette::outlineFor(RED));
    Style::beginLit(g, RED, 4.5, -3, 3);
    g.moveTo(2.8, -3);
    g.cubicCurveTo(4, -5.8 * tall, 8, -5.4 * tall, 8.4, -2.4);
    g.cubicCurveTo(8.6, -0.8, 6.6, -0.2, 4.6, -1);
    g.cubicCurveTo(3.4, -1.4, 2.9, -2, 2.8, -3);
    g.endFill();
    g.lineStyle(0.9, Palette::darker(RED, 0.45), 0.9);
    g.moveTo(5.4, 2.4);
    g.curveTo(8.4, 2, len, 0);
    g.lineStyle();
    glint(g, 4.5, -6.4 * tall, 4, 1.6, 0.55);
}

void MeleeWeaponPainter::spring(rt::Graphics& g, double length) {
    // While the glove is pulled back the punch clip passes 0, and no spring is drawn.
    if (length <= 0.5) return;
    // the coils stretch as the arm does; at least a few turns always show
    const int turns = std::max(3, static_cast<int>(length / 4));
    // The pitch is taken from the rounded count so the zigzag still ends exactly at `length`: 53.7
    // gives 13 turns of about 4.13.
    const double pitch = length / turns;
    std::vector<rt::Point> zig{{0, 0}};
    for (int i = 0; i < turns; ++i) zig.push_back({pitch * (i + 0.5), i % 2 ? 3.2 : -3.2});
    zig.push_back({length, 0});
    auto path = [&] {
        g.moveTo(zig.front().x, zig.front().y);
        for (std::size_t i = 1; i < zig.size(); ++i) g.lineTo(zig[i].x, zig[i].y);
    };
    // The same path is stroked three times, each line thinner than the last, so the dark one
    // remains as an edge and the white one as a shine.
    g.lineStyle(2.8, Palette::outlineFor(SPRING));
    path();
    g.lineStyle(1.5, SPRING);
    path();
    g.lineStyle(0.6, Palette::WHITE, 0.7);
    path();
    g.lineStyle();
}

void MeleeWeaponPainter::swoosh(rt::Graphics& g, double r, double from, double to, double alpha) {
    const int steps = 12;
    for (int band = 0; band < 3; ++band) {
        // Inner bands are thinner and fainter: for r = 28.6 the radii are 28.6, 26.4 and 24.2, the
        // last at 0.4 of the opacity.
        const double rr = r - band * 2.2;
        g.lineStyle(2.2 - band * 0.5, Palette::WHITE, alpha * (1 - band * 0.3));
        for (int i = 0; i <= steps; ++i) {
            const double a = (from + (to - from) * i / steps) * M_PI / 180;
            const double x = std::cos(a) * rr, y = std::sin(a) * rr;
            i == 0 ? g.moveTo(x, y) : g.lineTo(x, y);
        }
    }
    g.lineStyle();
}

void MeleeWeaponPainter::speedLines(rt::Graphics& g, double alpha) {
    for (int i = -1; i <= 1; ++i) {
        g.lineStyle(1.2, Palette::WHITE, alpha * (i == 0 ? 1 : 0.6));
        g.moveTo(-14, i * 4.5);
        g.lineTo(-3 - std::abs(i) * 3, i * 4.5);
    }
    g.lineStyle();
}

void MeleeWeaponPainter::impact(rt::Graphics& g, double t) {
    // The fade stops at 0.2, so the burst is still faintly visible at t = 1.
    const double fade = 1 - t * 0.8;
    // the burst: a jagged star that opens and fades
    const double r = 5 + 5 * t;
    g.lineStyle(1.2, Palette::darker(BANG, 0.45), fade);
    g.beginFill(BANG, fade);
    for (int i = 0; i <= 16; ++i) {
        const double a = i * M_PI / 8 + 0.2, rr = i % 2 ? r * 0.5 : r;
        const double x = std::cos(a) * rr, y = std::sin(a) * rr;
        i == 0 ? g.moveTo(x, y) : g.lineTo(x, y);
    }
    g.endFill();
    g.lineStyle();
    g.beginFill(Palette::WHITE, fade);
    g.drawCircle(0, 0, r * 0.32);
    g.endFill();
    // dust kicked up on both sides
    for (int side : {-1, 1}) {
        g.lineStyle(0.8, 0x8d99ae, fade * 0.8);
        g.beginFill(0xedf2f4, fade * 0.8);
        g.drawCircle(side * (4 + 6 * t), 3 - 2 * t, 2 + 1.5 * t);
        g.endFill();
    }
    g.lineStyle();
    // little stars flying off
    for (int i = 0; i < 3; ++i) {
        // The stars leave straight up and about 52 degrees to either side, travelling from 4 to 13
        // units out.
        const double a = -M_PI / 2 + (i - 1) * 0.9;
        const double d = 4 + 9 * t;
        star(g, std::cos(a) * d, std::sin(a) * d, 1.8, BANG, fade);
    }
}

}  // namespace art
