/*
 * Draws the weapons and their shots as vector shapes straight into the Graphics it is handed and
 * keeps nothing between calls: size, recoil, age and flicker come in as arguments, so the caller
 * decides what changes from frame to frame. Shapes go down back to front, so a later one hides the
 * joints of those before it. The local helpers leave no line style set for what follows. The laser
 * beam is split into three pieces whose bands must agree in height where they meet.
 */
#include "art/weapons/RangedWeaponPainter.h"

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

constexpr Rgb STEEL = 0xc3ccd6;
constexpr Rgb GUNMETAL = 0x4a5361;
constexpr Rgb RED = 0xe63946;
constexpr Rgb OLIVE = 0x5a8f29;
constexpr Rgb LASER_BODY = 0x7b2cbf;
constexpr Rgb LASER_GRIP = 0x3c096c;
constexpr Rgb CYAN = 0x7df9ff;
constexpr Rgb FLAME_EDGE = 0x8c1d0c;
constexpr Rgb RADAR_YELLOW = 0xffb703;

// The pen is cleared again at the end, so a fill drawn next does not inherit this outline.
void outlined(rt::Graphics& g, Rgb fill, const std::vector<rt::Point>& pts) {
    g.lineStyle(Style::OUTLINE_WIDTH, Palette::outlineFor(fill));
    g.beginFill(fill);
    Sketch::polygon(g, pts);
    g.endFill();
    g.lineStyle();
}

// The beam's body on its centre line from x0 for len: blue band and white core.
void beamCore(rt::Graphics& g, double x0, double len) {
    // The bands are 5.2 and 2 high, centred on y = 0. beamStart narrows to the same ±2.6 and ±1,
    // so a height changed here alone would leave a step at the joint.
    g.lineStyle();
    g.beginFill(0x48cae4, 0.9);
    g.drawRect(x0, -2.6, len, 5.2);
    g.endFill();
    g.beginFill(Palette::WHITE);
    g.drawRect(x0, -1, len, 2);
    g.endFill();
}

void disc(rt::Graphics& g, double x, double y, double r, Rgb c, double alpha) {
    g.lineStyle();
    g.beginFill(c, alpha);
    g.drawCircle(x, y, r);
    g.endFill();
}

}  // namespace

void RangedWeaponPainter::grenade(rt::Graphics& g, double r) {
    Style::oval(g, 0, r * 0.15, r, r * 1.1, OLIVE);
    g.lineStyle(0.8, 0x33561a, 0.9);
    // Two grooves across the body. The control point lies 0.25 r below the ends, so each line sags
    // 0.125 r in the middle and the body looks round.
    for (double k : {-0.2, 0.45}) {
        g.moveTo(-r * 0.95, r * k);
        g.curveTo(0, r * (k + 0.25), r * 0.95, r * k);
    }
    g.moveTo(0, -r * 0.9);
    g.lineTo(0, r * 1.2);
    g.lineStyle();
    Style::block(g, -r * 0.45, -r * 1.35, r * 0.9, r * 0.55, 0.8, 0x8a8f9c);
    Style::stroke(g, {{r * 0.35, -r * 1.2}, {r * 0.95, -r * 0.9}, {r * 1.05, -r * 0.2}}, 1.1,
                  0xb0b6bf);
    Style::ring(g, -r * 0.7, -r * 1.35, r * 0.35, 0.7, 0xffd166);
}

void RangedWeaponPainter::shuriken(rt::Graphics& g, double r, double degrees) {
    std::vector<rt::Point> pts;
    // Eight points 45 degrees apart, alternately at r and 0.34 r, give four tips with notches
    // between them.
    for (int i = 0; i < 8; ++i) {
        const double a = degrees * M_PI / 180 + i * M_PI / 4;
        const double rr = i % 2 ? r * 0.34 : r;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    outlined(g, 0xaab4c0, pts);
    // one lit blade edge
    const double a = degrees * M_PI / 180 - M_PI / 2;
    // The angle is that of the tip a quarter turn back from `degrees`, so the highlight stays on
    // the same blade as the star turns.
    g.lineStyle(0.8, Palette::WHITE, 0.85);
    g.moveTo(std::cos(a + 0.5) * r * 0.3, std::sin(a + 0.5) * r * 0.3);
    g.lineTo(std::cos(a) * r * 0.85, std::sin(a) * r * 0.85);
    g.lineStyle(0.8, GUNMETAL);
    g.beginFill(0x2b2d42);
    g.drawCircle(0, 0, r * 0.2);
    g.endFill();
    g.lineStyle();
}

void RangedWeaponPainter::launcherTube(rt::Graphics& g, double recoil) {
    // Every part is placed from this x, so the whole tube slides as one; a recoil of 3 moves the
    // muzzle end from 14 to 11.
    const double x = -recoil;
    Style::block(g, x - 11, -3.2, 24, 6.4, 2.2, 0x6b8f3a);
    Style::block(g, x + 10, -4, 4, 8, 1.2, 0x3d5224);        // muzzle ring
    Style::block(g, x - 12.5, -3.8, 3, 7.6, 1.2, 0x3d5224);  // back ring
    Style::block(g, x - 3, 2.5, 3, 5, 1, GUNMETAL);          // grip
    Style::block(g, x + 1, -6.5, 5, 3.2, 1, 0x2c3042);       // sight
    g.beginFill(RED);
    g.drawRect(x + 5, -3.2, 1.6, 6.4);
    g.endFill();
}

void RangedWeaponPainter::rocket(rt::Graphics& g) {
    // The fins come first: their roots at y = ±2.5 lie inside the hull's ±3, which then covers
    // them.
    outlined(g, RED, {{-8, -2.5}, {-11, -6.5}, {-5, -2.5}});
    outlined(g, RED, {{-8, 2.5}, {-11, 6.5}, {-5, 2.5}});
    outlined(g, 0xf1f3f5, {{-9, -3}, {4, -3}, {5.5, -2}, {5.5, 2}, {4, 3}, {-9, 3}});
    outlined(g, RED, {{4.5, -3}, {7.5, -2}, {10.5, 0}, {7.5, 2}, {4.5, 3}});
    Style::ball(g, 0, 0, 1.7, 0x48cae4);
    g.beginFill(Palette::WHITE, 0.7);
    g.drawEllipse(-7, -2.4, 9, 1.4);
    g.endFill();
}

void RangedWeaponPainter::exhaust(rt::Graphics& g, double phase) {
    // Scales the length between 0.55 and 1.05, so the outer flame runs from about 7 to 13.7 px.
    const double flick = 0.8 + 0.25 * std::sin(phase * 2.1);
    const Rgb layers[] = {0xe2331a, 0xff7d12, 0xffc933, 0xfff7dc};
    for (int i = 0; i < 4; ++i) {
        const double len = (13 - i * 2.8) * flick, half = 3.8 - i * 0.8;
        // Only the outermost layer gets an edge; the inner ones would otherwise show dark rims
        // inside the flame.
        g.lineStyle(i == 0 ? 1.2 : 0, FLAME_EDGE, i == 0 ? 1 : 0);
        g.beginFill(layers[i]);
        g.moveTo(0, -half);
        g.cubicCurveTo(-len * 0.4, -half * 1.1, -len * 0.8, -half * 0.4, -len, 0);
        g.cubicCurveTo(-len * 0.8, half * 0.4, -len * 0.4, half * 1.1, 0, half);
        g.lineTo(0, -half);
        g.endFill();
    }
    g.lineStyle();
    // puffs of smoke left behind
    for (int i = 0; i < 3; ++i) {
        // Each puff's age, a third of a cycle apart. It stays in [0, 1) only for a phase of zero
        // or more, as fmod keeps the sign. The puff has faded out by the time its age wraps, so
        // its jump back to the nozzle does not show.
        const double k = std::fmod(phase * 0.37 + i / 3.0, 1.0);
        disc(g, -10 - k * 9, std::sin(i * 2.3 + phase) * 1.5, 1.6 + k * 2.2, 0xdee2e6,
             0.55 * (1 - k));
    }
}

void RangedWeaponPainter::muzzleBlast(rt::Graphics& g, double t) {
    // a burst that opens and fades, then smoke rolling back over the shooter
    const double burst = std::sin(std::min(1.0, t * 1.6) * M_PI);
    // The burst peaks near t = 0.31 and is over from t = 0.625; this skips the shapes when they
    // would have almost no size.
    if (burst > 0.02) {
        Sketch::glow(g, 3, 0, 9 * burst, 0xffd23f, 0.7);
        g.lineStyle(1.2, FLAME_EDGE);
        g.beginFill(0xff8a1c);
        Sketch::star(g, 3, 0, 7 * burst, 3 * burst);
        g.endFill();
        g.lineStyle();
        g.beginFill(0xfff7dc);
        g.drawCircle(3, 0, 2.2 * burst);
        g.endFill();
    }
    for (int i = 0; i < 4; ++i) {
        // Puffs start one after another: the first at once, the fourth at about t = 0.28. At t = 1
        // the fourth has reached 0.94 and is nearly clear, so the smoke is all but gone when the
        // blast ends.
        const double k = std::clamp(t * 1.3 - i * 0.12, 0.0, 1.0);
        if (k <= 0) continue;
        disc(g, -4 - 22 * k + i * 2, -2 - 4 * k * (i % 2 ? 1 : -0.6), 2 + 4 * k, 0xdee2e6,
             0.75 * (1 - k));
    }
}

void RangedWeaponPainter::laserGun(rt::Graphics& g) {
    outlined(g, LASER_GRIP, {{-1.5, -1}, {1.5, -1}, {0.8, 5.5}, {-2.5, 5.5}});
    Style::block(g, -4, -5, 11, 5, 2.2, LASER_BODY);
    // Each ring is 0.5 taller than the last and starts 0.25 higher, so they widen towards the
    // muzzle yet stay centred on y = -2.5, the muzzle's height.
    for (int i = 0; i < 3; ++i)
        Style::block(g, 3 + i * 1.6, -4.4 - i * 0.25, 1.4, 3.8 + i * 0.5, 0.5, STEEL);
    disc(g, LASER_MUZZLE_X, LASER_MUZZLE_Y, 2.4, CYAN, 0.5);
    Style::ball(g, LASER_MUZZLE_X, LASER_MUZZLE_Y, 1.2, 0xe8fbff);
    Style::ball(g, -1.5, -5.2, 1.7, CYAN);
}

void RangedWeaponPainter::flameGun(rt::Graphics& g) {
    Style::block(g, -9, -6, 5.5, 11, 2.5, RED);  // fuel tank
    Style::block(g, -8.2, -7.8, 3.9, 2.2, 0.8, STEEL);
    Style::stroke(g, {{-3.5, 3}, {-1, 3}, {-1, -1.5}}, 1.6, GUNMETAL);
    outlined(g, GUNMETAL, {{-1, 0}, {1.5, 0}, {1, 4.5}, {-1.5, 4.5}});
    Style::block(g, -2, -3.5, 8, 4, 1.2, STEEL);  // barrel
    // The nozzle tapers from 5 to 3 px high about y = -1.5, the muzzle's height; moving
    // FLAMER_MUZZLE_Y means moving these y values too.
    outlined(g, 0x6c757d, {{5.5, -4}, {FLAMER_MUZZLE_X, -3}, {FLAMER_MUZZLE_X, 0}, {5.5, 1}});
    disc(g, FLAMER_MUZZLE_X - 0.3, FLAMER_MUZZLE_Y, 1.1, 0x4dabf7, 0.9);  // pilot light
}

void RangedWeaponPainter::speedGun(rt::Graphics& g) {
    outlined(g, GUNMETAL, {{-1.5, -1}, {1.5, -1}, {0.8, 5.5}, {-2.5, 5.5}});  // grip
    // Drawn before the body, which covers the horn's narrow end up to x = 6.
    outlined(g, GUNMETAL, {{5, -5.5}, {9.5, -7}, {9.5, 1}, {5, -0.5}});       // lens horn
    Style::oval(g, 9.5, -3, 0.9, 3.6, 0x90e0ef);                              // lens
    Style::block(g, -5, -6.5, 11, 6.5, 2, RADAR_YELLOW);                      // body
    Style::block(g, -4, -5.2, 4.5, 3, 0.8, 0x1b4332);                         // read-out
    g.beginFill(0x80ed99);
    g.drawRect(-3.2, -4.3, 2.8, 1.2);
    g.endFill();
}

void RangedWeaponPainter::laserCharge(rt::Graphics& g, double t, int frame) {
    const double r = 1.5 + 4.5 * t;
    Sketch::glow(g, 0, 0, r * 2.6, CYAN, 0.35 + 0.4 * t);
    // sparks drawn in along spokes that turn from frame to frame
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + frame * 0.45;
        // The distance shrinks from about 14 to 3 px with a wobble of 1.5. By t = 1 the ball has a
        // radius of 6, and as it is drawn after the sparks it swallows their centres.
        const double d = (1 - t) * 11 + 3 + 1.5 * std::sin(frame + i);
        Style::sparkle(g, std::cos(a) * d, std::sin(a) * d, 1.6 + t, Palette::WHITE,
                       0.5 + 0.5 * (1 - t));
    }
    disc(g, 0, 0, r, 0x48cae4, 0.85);
    disc(g, 0, 0, r * 0.6, 0xe8fbff, 1);
}

void RangedWeaponPainter::beamStart(rt::Graphics& g) {
    // the muzzle flare: wide at the gun, narrowing into the beam
    Sketch::glow(g, 1, 0, 6, CYAN, 0.7);
    g.beginFill(0x48cae4, 0.9);
    g.moveTo(0, -4.5);
    // Both edges end at the heights beamCore uses, so the next piece carries on without a step.
    g.curveTo(3, -2.6, BEAM_START, -2.6);
    g.lineTo(BEAM_START, 2.6);
    g.curveTo(3, 2.6, 0, 4.5);
    g.lineTo(0, -4.5);
    g.endFill();
    g.beginFill(Palette::WHITE);
    g.moveTo(0, -2);
    g.curveTo(3, -1, BEAM_START, -1);
    g.lineTo(BEAM_START, 1);
    g.curveTo(3, 1, 0, 2);
    g.lineTo(0, -2);
    g.endFill();
}

void RangedWeaponPainter::beamMiddle(rt::Graphics& g) {
    // Flat bands only, no outline: the piece is stretched and must end exactly at its length.
    g.lineStyle();
    g.beginFill(CYAN, 0.35);
    g.drawRect(0, -4, BEAM_MIDDLE, 8);
    g.endFill();
    beamCore(g, 0, BEAM_MIDDLE);
}

void RangedWeaponPainter::beamEnd(rt::Graphics& g) {
    // the beam hitting something: a splash of light and sparks
    beamCore(g, 0, 3);
    // The splash sits over x = 3, where the bands stop, and hides their square end.
    Sketch::glow(g, 4, 0, 7, CYAN, 0.8);
    Style::sparkle(g, 4, 0, 5.5, Palette::WHITE);
    Style::sparkle(g, 6.5, -3.5, 2.2, 0xe8fbff);
    Style::sparkle(g, 6, 4, 1.8, 0xe8fbff);
}

void RangedWeaponPainter::flameJet(rt::Graphics& g, double length, double phase) {
    // The jet's reach, invisible: the code reads the jet's length from its bounds.
    g.lineStyle();
    g.beginFill(0xff7d12, 0);
    g.drawRect(0, -1, length, 2);
    g.endFill();
    // The invisible bar is already drawn, so a jet too short to show still gives its length.
    if (length <= 0.5) return;
    struct Layer {
        Rgb colour;
        double half;
    };
    const Layer layers[] = {{0xe2331a, 8.5}, {0xff7d12, 6.4}, {0xffc933, 4.2}, {0xfff7dc, 1.9}};
    constexpr int STEPS = 28;
    for (int li = 0; li < 4; ++li) {
        const Layer& layer = layers[li];
        // each inner layer stops a little short of the tip
        // the outline's half width kept inside the reach at both ends
        const double reach = length - 0.6 - li * std::min(5.0, length * 0.08);
        std::vector<rt::Point> top, bottom;
        for (int i = 0; i <= STEPS; ++i) {
            const double u = double(i) / STEPS, x = 0.6 + (reach - 0.6) * u;
            // narrow at the nozzle, widest two thirds out, round at the tip
            const double body =
                std::pow(std::sin(std::min(1.0, u * 1.05) * M_PI * 0.5 + 0.25 * u), 0.7) *
                std::sqrt(std::max(0.0, 1 - std::pow(u, 6)));
            // Measured in pixels, not as a share of the length, so a young jet stays slim: at x =
            // 15 the factor is 0.675, and it is 1 from x = 30 on.
            const double grow = 0.35 + 0.65 * std::min(1.0, x / 30);
            // Two ripples, one running outwards and one back to the nozzle as the phase grows.
            // Together they stay within ±0.28, so the width never turns negative; `li` shifts the
            // first so the layers do not ripple in step.
            const double wave =
                std::sin(x / 7 - phase * 1.7 + li) * 0.18 + std::sin(x / 4.3 + phase * 2.3) * 0.1;
            // The body is zero at both ends, where the floor of 0.3 keeps the two edges from
            // touching.
            const double h = std::max(0.3, layer.half * body * grow * (1 + wave));
            top.push_back({x, -h});
            bottom.push_back({x, h * (0.9 + 0.1 * std::cos(x / 5 + phase))});
        }
        std::vector<rt::Point> loop = top;
        // The lower edge is added backwards, so the outline runs out along the top and home along
        // the bottom; in forward order it would cross itself.
        loop.insert(loop.end(), bottom.rbegin(), bottom.rend());
        if (li == 0)
            g.lineStyle(1.2, FLAME_EDGE);
        else
            g.lineStyle();
        g.beginFill(layer.colour);
        Sketch::polygon(g, loop);
        g.endFill();
    }
    g.lineStyle();
    // embers thrown off near the tip
    for (int i = 0; i < 4; ++i) {
        const double k = std::fmod(phase * 0.31 + i * 0.27, 1.0);
        // Embers travel from 55% to 95% of the length, 49.5 to 85.5 px on a full jet, and so do
        // not stretch the bounds at the tip.
        const double x = length * (0.55 + 0.4 * k);
        const double y = (i % 2 ? -1 : 1) * (5 + 5 * k);
        if (x < length) disc(g, x, y, 0.9, i % 2 ? 0xffc933 : 0xff7d12, 0.9 * (1 - k));
    }
}

void RangedWeaponPainter::streak(rt::Graphics& g, double len, double alpha) {
    g.lineStyle();
    for (int i = 0; i < 3; ++i) {
        const double y = (i - 1) * 2.6;
        g.beginFill(Palette::WHITE, alpha * (i == 1 ? 0.8 : 0.45));
        // The three lines end together at x = 0 and start 2 px apart: for len = 14 at -14, -12 and
        // -10. A len of 4 or less leaves the last one no width.
        g.drawRoundRect(-len + i * 2, y - 0.6, len - i * 2, 1.2, 1.2, 1.2);
        g.endFill();
    }
}

}  // namespace art
