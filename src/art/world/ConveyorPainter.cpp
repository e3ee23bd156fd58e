/*
 * Paints one still of a running belt tile, with the phase setting how far the ribs and chevrons
 * have moved. Layers go from back to front: frame, rails, belt, ribs, chevrons, then the rollers
 * over the belt's ends. Playing phases 0 to PHASES - 1 in turn gives a loop without a jump.
 */
#include "art/world/ConveyorPainter.h"

#include <algorithm>
#include <cmath>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

using P = Palette;
constexpr P::Rgb STEEL = 0x9aa5b8, BELT = 0x2b2d42, CHEVRON = Palette::BASKETBALL.accent;
constexpr double SPACING = 10;  // chevrons along the belt
constexpr double BELT_L = 6, BELT_R = 24;

void roller(rt::Graphics& g, double x) {
    rt::Matrix m;
    m.createGradientBox(4, 20, 0, x, 5);
    g.lineStyle(0.9, P::outlineFor(STEEL), 1);
    g.beginGradientFill(rt::GradientType::Linear,
                        {P::darker(STEEL, 0.3), P::lighter(STEEL, 0.5), P::darker(STEEL, 0.35)},
                        {1, 1, 1}, {0, 110, 255}, m);
    g.drawRoundRect(x, 5, 4, 20, 3);
    g.endFill();
    g.lineStyle();
}

}  // namespace

void ConveyorPainter::paint(rt::Graphics& g, int phase) {
    // the frame and its side rails
    g.lineStyle(1.4, 0x3d4452, 1);
    Sketch::verticalFill(g, 0, 30, P::lighter(STEEL, 0.2), P::darker(STEEL, 0.15));
    g.drawRoundRect(0.75, 0.75, 28.5, 28.5, 7);
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.35);
    g.drawRoundRect(3, 1.8, 24, 1.6, 1.6);
    g.endFill();
    for (double y : {2.7, 27.3}) {
        for (double x : {4.0, 15.0, 26.0}) {
            g.beginFill(P::darker(STEEL, 0.45));
            g.drawCircle(x, y, 0.9);
            g.endFill();
        }
    }
    // the belt
    g.lineStyle(1, 0x14151f, 1);
    Sketch::verticalFill(g, 5, 25, P::lighter(BELT, 0.12), P::darker(BELT, 0.2));
    g.drawRect(3, 5, 24, 20);
    g.endFill();
    // Each phase moves the pattern 10 / 5 = 2 to the right; a sixth picture would be shifted by
    // 10, one whole chevron spacing, and so equal the first.
    const double shift = phase * SPACING / PHASES;
    g.lineStyle(0.8, P::lighter(BELT, 0.25), 0.6);
    // Ribs stand 5 apart, so their shift wraps at 5: phase 3 moves by 6, drawn as 1. The rib
    // distance must divide SPACING for the loop to close.
    for (double x = BELT_L - 2 + std::fmod(shift, 5.0); x < BELT_R + 2; x += 5) {
        g.moveTo(x, 6);
        g.lineTo(x, 24);
    }
    // chevrons, fading in and out where the belt runs under the rollers
    for (double x = BELT_L - SPACING + shift; x < BELT_R + SPACING; x += SPACING) {
        const double tip = x + 3.5;
        if (x - 3 < BELT_L - 4 || tip > BELT_R + 3) continue;
        // Distance to the nearer end, with full strength from 5 up. At phase 2 the chevron at x =
        // 20 has its tip at 23.5, giving 3.5 / 5 = 0.7; at phase 3 it drops to 0.3.
        const double edge = std::min(x - (BELT_L - 4), BELT_R + 3 - tip);
        const double alpha = std::clamp(edge / 5.0, 0.0, 1.0);
        g.lineStyle(4.2, P::darker(CHEVRON, 0.55), alpha);
        g.moveTo(x - 2.5, 9), g.lineTo(tip, 15), g.lineTo(x - 2.5, 21);
        g.lineStyle(2.6, CHEVRON, alpha);
        g.moveTo(x - 2.5, 9), g.lineTo(tip, 15), g.lineTo(x - 2.5, 21);
        g.lineStyle(0.8, P::lighter(CHEVRON, 0.5), alpha);
        g.moveTo(x - 2.8, 9.4), g.lineTo(tip - 0.5, 14.6);
    }
    g.lineStyle();
    roller(g, 1.8);
    roller(g, 24.2);
}

}  // namespace art
