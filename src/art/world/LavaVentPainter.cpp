/*
 * Draws one frame of the lava vent from the frame number alone, keeping nothing between calls, so
 * frames can be drawn in any order. The entry method picks one of three stages, turns the frame
 * into a 0 to 1 progress value, and derives heat, shake, pool size and smoke from it. The helpers
 * then paint from back to front: glow and cone first, then crater or pool, then rocks and whatever
 * rises above them. Changing the order of those calls changes what covers what.
 */
#include "art/world/LavaVentPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
constexpr double CX = 15, CY = 16;
constexpr P::Rgb LAVA = Palette::CAVERN.accent, HOT = 0xffd166, DEEP = 0xc8341b, CRUST = 0x2a1f24,
                 ROCK = 0x5d5866;

// The low cone the crater sits in; `dx` shakes it.
void cone(rt::Graphics& g, double dx) {
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    // The shadow ignores dx, so only the cone trembles and the ground beneath it stays still.
    g.drawEllipse(CX - 14 + 1, CY - 11 + 3, 28, 24);
    g.endFill();
    g.lineStyle(1.4, P::outlineFor(ROCK), 1);
    Sketch::radialFill(g, CX - 4 + dx, CY - 6, 20, P::lighter(ROCK, 0.25), P::darker(ROCK, 0.25));
    g.drawEllipse(CX - 14 + dx, CY - 12, 28, 24);
    g.endFill();
    g.lineStyle();
}

// The rocks that ring the crater, lit from inside by `heat`.
void rocks(rt::Graphics& g, double dx, double heat) {
    // Seven rocks stand on an ellipse of 11.5 by 9.5 round the centre. Their positions and shape
    // numbers depend only on i, so a rock keeps its place from frame to frame and moves only with
    // dx.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + 0.3;
        const double x = CX + dx + std::cos(a) * 11.5, y = CY + std::sin(a) * 9.5;
        const P::Rgb stone = P::lighter(ROCK, Sketch::spread(i, 1, 5, 0.05, 0.3));
        g.lineStyle(0.9, P::mix(P::outlineFor(ROCK), DEEP, heat), 1);
        Sketch::radialFill(g, CX + dx, CY, 16, P::mix(stone, LAVA, heat * 0.6), stone);
        Sketch::blob(g, x, y, 3.4, 2.6, i + 40, 0.3);
        g.endFill();
    }
    g.lineStyle();
}

void crater(rt::Graphics& g, double dx, double heat) {
    g.lineStyle(1.2, 0x1a1216, 1);
    Sketch::radialFill(g, CX + dx, CY, 8, P::mix(CRUST, DEEP, heat * 0.8), CRUST);
    g.drawEllipse(CX - 8 + dx, CY - 6.5, 16, 13);
    g.endFill();
    // the cracks in the crust glow brighter as the heat rises: a soft glow, then the seam
    const std::vector<std::vector<rt::Point>> cracks{
        {{CX - 6 + dx, CY - 1},
         {CX - 2 + dx, CY + 1},
         {CX + 1 + dx, CY - 3},
         {CX + 6 + dx, CY - 1}},
        {{CX - 2 + dx, CY + 1}, {CX - 1 + dx, CY + 5}},
        {{CX + 1 + dx, CY - 3}, {CX + 3 + dx, CY + 4}}};
    // All the wide glows go down before the first thin seam, so where cracks meet no glow covers a
    // neighbour's seam.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            g.lineStyle(2.6, LAVA, 0.15 + 0.3 * heat);
        else
            g.lineStyle(1, P::mix(DEEP, HOT, heat), 0.55 + 0.45 * heat);
        for (const auto& crack : cracks) Sketch::polyline(g, crack);
    }
    g.lineStyle();
}

void smoke(rt::Graphics& g, int frame, double amount) {
    if (amount <= 0) return;
    g.lineStyle();
    for (int i = 0; i < 3; ++i) {
        // Each puff lives 14 frames, and the three are a third of a life apart. A puff climbs 16
        // px, grows from radius 2.5 to 6.5 and fades to nothing as t nears 1, which hides its jump
        // back to the bottom.
        const double t = std::fmod(frame / 14.0 + i / 3.0, 1.0);
        const double x = CX + (i - 1) * 4 + std::sin(t * 5 + i) * 2, y = CY - 4 - t * 16;
        g.beginFill(0x8d8a94, amount * 0.55 * (1 - t));
        g.drawCircle(x, y, 2.5 + t * 4);
        g.endFill();
    }
}

void bubbles(rt::Graphics& g, int frame, double dx, double amount) {
    g.lineStyle(0.7, DEEP, 1);
    for (int i = 0; i < 3; ++i) {
        // The three bubbles repeat every 7, 9 and 11 frames so they don't pop in step. The
        // remainder gives a bubble's age and the whole quotient its number, which picks its place
        // and whether it shows. For i = 1, frames 15 to 23 all give quotient 2, so one bubble
        // grows in one spot, and frame 24 starts the next.
        const int cycle = 7 + i * 2;
        const double t = ((frame + i * 3) % cycle) / double(cycle);
        if (Sketch::hash(i, (frame + i * 3) / cycle, 3) > amount) continue;
        const double x = CX + dx + Sketch::spread(i, (frame + i * 3) / cycle, 5, -4, 4);
        const double y = CY + Sketch::spread(i, (frame + i * 3) / cycle, 7, -2, 3);
        g.beginFill(P::mix(LAVA, HOT, t));
        g.drawCircle(x, y, 1 + t * 2);
        g.endFill();
    }
    g.lineStyle();
}

// The molten pool; `size` 0..1 of the cell, `cool` 0 hot .. 1 set crust.
void pool(rt::Graphics& g, int frame, double size, double cool) {
    // The radius runs from 4 to 13. At full size the pool reaches past the rock ring, which is why
    // the rocks are drawn after it.
    const double r = 4 + 9 * size;
    const P::Rgb rim = P::mix(DEEP, CRUST, cool), mid = P::mix(LAVA, DEEP, cool),
                 core = P::mix(HOT, 0x6b2a1a, cool);
    g.lineStyle(1.2, P::mix(0x7a1a0a, 0x1a1216, cool), 1);
    Sketch::radialFill(g, CX, CY, r, core, rim);
    // Integer division changes this number only every third frame, so the outline wobbles more
    // slowly than the clip plays.
    Sketch::blob(g, CX, CY, r, r * 0.85, 200 + frame / 3, 0.12);
    g.endFill();
    g.lineStyle();
    // The bright patch is dropped once the crust starts to set; the limit of 0.6 also keeps its
    // opacity, 0.9 - cool, above zero.
    if (cool < 0.6) {
        g.beginFill(P::mix(HOT, mid, cool), 0.9 - cool);
        Sketch::blob(g, CX - r * 0.2, CY - r * 0.25, r * 0.45, r * 0.3, 300 + frame / 2, 0.2);
        g.endFill();
    }
}

void fountain(rt::Graphics& g, int frame, double strength) {
    // At full strength the column is between 11 and 23 px high, pulsing with the frame.
    const double h = (17 + 6 * std::sin(frame * 0.9)) * strength;
    g.lineStyle(1, DEEP, 1);
    rt::Matrix m;
    m.createGradientBox(10, h + 4, 0, CX - 5, CY - h - 2);
    g.beginGradientFill(rt::GradientType::Linear, {LAVA, HOT, LAVA}, {1, 1, 1}, {0, 128, 255}, m);
    // Sway shifts only the top of the column; the foot stays fixed in the pool.
    const double sway = std::sin(frame * 1.3) * 1.5;
    g.moveTo(CX - 5, CY + 1);
    g.curveTo(CX - 2.5, CY - h * 0.6, CX - 3 + sway, CY - h);
    g.curveTo(CX + sway, CY - h - 5, CX + 3 + sway, CY - h);
    g.curveTo(CX + 2.5, CY - h * 0.6, CX + 5, CY + 1);
    g.endFill();
    // the splash round the column's foot
    g.beginFill(HOT, 0.9);
    g.drawEllipse(CX - 6, CY - 2.5, 12, 5);
    g.endFill();
    // droplets thrown out of the column in arcs
    for (int i = 0; i < 6; ++i) {
        const int period = 9 + (i % 3);
        const double t = ((frame + i * 4) % period) / double(period);
        const int burst = (frame + i * 4) / period;
        const double vx = Sketch::spread(i, burst, 11, -12, 12) * strength;
        const double up = Sketch::spread(i, burst, 13, 14, 24) * strength;
        // The 34 * t * t term is the fall, and it isn't scaled by strength, so a weak jet throws
        // its droplets lower. With h = 17 and up = 14, a droplet at t = 0.5 is 8.7 px above CY; by
        // t = 1 it would be 9.8 below, past the limit of 8, so it is skipped.
        const double x = CX + vx * t, y = CY - h * 0.6 - up * t + 34 * t * t;
        if (y > CY + 8) continue;  // fallen back into the pool
        g.lineStyle(0.7, DEEP, 1);
        g.beginFill(t < 0.6 ? HOT : LAVA);
        g.drawCircle(x, y, 2.2 - t * 0.9);
        g.endFill();
    }
    g.lineStyle();
    g.beginFill(P::WHITE, 0.6);
    g.drawEllipse(CX - 1.8, CY - h * 0.8, 1.6, h * 0.4);
    g.endFill();
}

}  // namespace

void LavaVentPainter::paint(rt::Graphics& g, int frame) {
    frame = std::clamp(frame, 1, TOTAL);
    if (frame < ERUPTION_FIRST) {
        // Frame 1 is the resting picture; the formula would give it a negative heat. Frame 2 gives
        // 0 and frame 33 gives 1. The shake starts at frame 24, bubbles at 10 and smoke at 18.
        const double heat = frame == 1 ? 0 : (frame - 2) / 31.0;
        const double dx = heat > 0.7 ? (frame % 2 ? 0.7 : -0.7) : 0;
        Sketch::glow(g, CX, CY, 10 + 10 * heat, LAVA, 0.15 + 0.45 * heat);
        cone(g, dx);
        rocks(g, dx, heat * 0.3);
        crater(g, dx, heat);
        if (heat > 0.25) bubbles(g, frame, dx, (heat - 0.25) * 1.4);
        smoke(g, frame, heat > 0.5 ? (heat - 0.5) * 2 : 0);
        return;
    }
    if (frame <= ERUPTION_LAST) {
        const double e = (frame - ERUPTION_FIRST) / double(ERUPTION_LAST - ERUPTION_FIRST);
        // The jet swells over four frames, 0.25 on frame 34 up to 1 on frame 37. From frame 71 the
        // strength falls again, reaching 0.5 on frame 77.
        const double swell = std::min(1.0, (frame - ERUPTION_FIRST + 1) / 4.0);
        const double strength = swell * (e > 0.85 ? 1 - (e - 0.85) / 0.15 * 0.5 : 1);
        const double dx = frame % 2 ? 0.6 : -0.6;
        Sketch::glow(g, CX, CY, 25, LAVA, 0.6);
        cone(g, dx);
        pool(g, frame, 0.55 + 0.45 * swell, 0);
        rocks(g, dx, 1);
        fountain(g, frame, strength);
        return;
    }
    const double c = (frame - ERUPTION_LAST) / double(TOTAL - ERUPTION_LAST);
    Sketch::glow(g, CX, CY, 22 - 10 * c, LAVA, 0.45 * (1 - c) + 0.1);
    cone(g, 0);
    crater(g, 0, 0.3 * (1 - c));
    // The pool shrinks to a tenth of its size range, a radius of 4.9, and so uncovers the crater
    // drawn just before it. Cooling runs 1.3 times faster than the stage, hence the cap at 1.
    pool(g, frame, 1 - c * 0.9, std::min(1.0, c * 1.3));
    rocks(g, 0, 1 - c);
    smoke(g, frame, 1 - c * 0.6);
}

}  // namespace art
