#include "art/weapons/ToyWeaponPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using Rgb = Palette::Rgb;

constexpr Rgb GUN_BLUE = 0x3a86ff;
constexpr Rgb TANK_YELLOW = 0xffd166;
constexpr Rgb NOZZLE = 0xf77f00;
constexpr Rgb WATER_DEEP = 0x1f7ae0;
constexpr Rgb WATER = 0x5ec8ff;
constexpr Rgb FOAM = 0xe6f7ff;
constexpr Rgb BALL = 0x5a189a;
constexpr Rgb HOLE = 0x1b0b2e;

}  // namespace

void ToyWeaponPainter::waterGun(rt::Graphics& g) {
    Style::stroke(g, {{-4, 4.5}, {-1.5, 4.5}, {-1.5, 0}}, 1.5, 0x1d4e9e);  // trigger guard
    Style::block(g, -4.5, -1, 4, 7, 1.6, GUN_BLUE);                        // grip
    Style::block(g, -6, -5.5, 14, 5.5, 2.4, GUN_BLUE);                     // barrel
    Style::oval(g, -1.5, -7.5, 4.2, 2.8, TANK_YELLOW);                     // water tank
    Style::block(g, 7, -4, WATER_MUZZLE_X - 7, 3, 1, NOZZLE);
}

void ToyWeaponPainter::waterJet(rt::Graphics& g, double length, double phase) {
    // The jet's reach, invisible: the code reads the jet's length and width from its bounds.
    const double half = JET_WIDTH / 2;
    g.lineStyle();
    g.beginFill(WATER, 0);
    g.drawRect(0, -half, length, JET_WIDTH);
    g.endFill();
    if (length <= 1) return;
    // The stream: thin at the nozzle, widening as it goes, a wave running along it.
    constexpr int STEPS = 30;
    const struct {
        Rgb colour;
        double alpha, width;
    } layers[] = {{WATER_DEEP, 0.85, 1.0}, {WATER, 0.9, 0.68}, {FOAM, 0.95, 0.28}};
    for (int li = 0; li < 3; ++li) {
        const auto& layer = layers[li];
        const double reach = length - 3 - li * 2;
        if (reach <= 1) continue;
        std::vector<rt::Point> top, bottom;
        for (int i = 0; i <= STEPS; ++i) {
            const double u = double(i) / STEPS, x = 0.5 + (reach - 0.5) * u;
            const double spread = 1.6 + (half - 2.6) * std::min(1.0, x / 60);
            const double wave = 0.8 * std::sin(x / 9 - phase * 1.9 + li) * std::min(1.0, x / 20);
            const double h = std::max(0.4, spread * layer.width);
            top.push_back({x, wave - h});
            bottom.push_back({x, wave + h * (0.9 + 0.1 * std::sin(x / 5 + phase))});
        }
        std::vector<rt::Point> loop = top;
        loop.insert(loop.end(), bottom.rbegin(), bottom.rend());
        if (li == 0)
            g.lineStyle(1, 0x0b4f9c, 0.9);
        else
            g.lineStyle();
        g.beginFill(layer.colour, layer.alpha);
        Sketch::polygon(g, loop);
        g.endFill();
    }
    g.lineStyle();
    // Droplets thrown off the stream and a splash where it ends.
    for (int i = 0; i < 7; ++i) {
        const double x = std::fmod(i * 23.0 + phase * 9, std::max(1.0, length - 4)) + 2;
        const double side = (i % 2 ? 1 : -1) * (2 + half * 0.55 * std::min(1.0, x / 60));
        g.beginFill(FOAM, 0.9);
        g.drawCircle(x, side, 0.9 + 0.3 * (i % 3));
        g.endFill();
    }
    const double tip = length - 3;
    for (int i = 0; i < 5; ++i) {
        const double a = -1.2 + i * 0.6 + 0.2 * std::sin(phase + i);
        const double d = 2.2 + 0.8 * ((i + int(phase)) % 2);
        g.beginFill(i % 2 ? WATER : FOAM, 0.95);
        g.drawCircle(tip + std::cos(a) * d * 0.5, std::sin(a) * d * 1.6, 1.3);
        g.endFill();
    }
}

void ToyWeaponPainter::bowlingBall(rt::Graphics& g, double r, double turn, int dx, int dy) {
    Style::ball(g, 0, 0, r, BALL);
    // Three finger holes seen on a sphere turning about the axis across the roll: each slides
    // along it and narrows towards the rim, hidden behind it.
    const struct { double lon, across; } holes[] = {{-0.3, -0.32}, {0.15, -0.42}, {0.0, 0.08}};
    for (const auto& h : holes) {
        const double a = turn + h.lon;
        const double depth = std::cos(a);
        if (depth <= 0.15) continue;
        const double along = std::sin(a) * r * 0.82 * std::sqrt(1 - h.across * h.across);
        // across the roll: below the roll axis when rolling sideways, to the right of it else
        const double x = dx != 0 ? along * dx : -h.across * r;
        const double y = dx != 0 ? h.across * r : along * dy;
        const double w = dx != 0 ? 2.6 * depth : 2.6, hgt = dx != 0 ? 2.6 : 2.6 * depth;
        g.beginFill(HOLE, std::min(1.0, depth * 1.4));
        g.drawEllipse(x - w / 2, y - hgt / 2, w, hgt);
        g.endFill();
    }
    // The shine stays where the light is.
    g.beginFill(Palette::WHITE, 0.55);
    g.drawEllipse(-r * 0.55, -r * 0.62, r * 0.5, r * 0.3);
    g.endFill();
}

}  // namespace art
