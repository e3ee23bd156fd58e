#include "art/world/FloorPiecePainter.h"

#include <cmath>
#include <numbers>

#include "art/style/Sketch.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
constexpr P::Rgb TILE = 0x7fb7c9;   // glazed pool tiles
constexpr P::Rgb WATER = 0x3fa9f5;  // the running water
constexpr P::Rgb FOAM = 0xe8f7ff;
constexpr double PI = std::numbers::pi;

// The tiled rim around a channel: the whole cell, with a grout grid.
void poolTiles(rt::Graphics& g) {
    g.lineStyle(1.4, P::outlineFor(TILE), 1);
    Sketch::verticalFill(g, 0, 30, P::lighter(TILE, 0.25), P::darker(TILE, 0.1));
    g.drawRect(0.7, 0.7, 28.6, 28.6);
    g.endFill();
    g.lineStyle(0.8, P::darker(TILE, 0.25), 0.6);
    for (double v : {10.0, 20.0}) {
        g.moveTo(v, 1), g.lineTo(v, 29);
        g.moveTo(1, v), g.lineTo(29, v);
    }
}

}  // namespace

void FloorPiecePainter::slideStraight(rt::Graphics& g, double phase) {
    poolTiles(g);
    // the channel, open at both ends, left to right
    g.lineStyle(1.5, P::darker(WATER, 0.45), 1);
    Sketch::verticalFill(g, 6, 24, P::lighter(WATER, 0.2), P::darker(WATER, 0.2));
    g.drawRect(-0.5, 6, 31, 18);
    g.endFill();
    // ripples drifting with the flow, and a bright crest line; a ripple bows 2 px ahead of its
    // ends, so its apex runs from 2 to 29 and no ripple spills onto the neighbouring cell
    g.lineStyle(1.6, FOAM, 0.85);
    for (int i = 0; i < 3; ++i) {
        const double x = 2 + std::fmod(phase * 27 + i * 9, 27);
        g.moveTo(x - 2, 9), g.curveTo(x + 2, 15, x - 2, 21);
    }
    g.lineStyle();
    g.beginFill(P::WHITE, 0.35);
    g.drawRect(0, 7.5, 30, 1.6);
    g.endFill();
}

void FloorPiecePainter::slideCorner(rt::Graphics& g, double phase) {
    poolTiles(g);
    // a quarter ring about the bottom-right corner joins the right edge to the bottom edge
    const auto arc = [&](double r, double from, double to, bool moveFirst) {
        constexpr int STEPS = 10;
        for (int i = 0; i <= STEPS; ++i) {
            const double a = from + (to - from) * i / STEPS;
            const double x = 30 + r * std::cos(a), y = 30 + r * std::sin(a);
            if (i == 0 && moveFirst)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
    };
    g.lineStyle(1.5, P::darker(WATER, 0.45), 1);
    Sketch::radialFill(g, 30, 30, 24, P::darker(WATER, 0.15), P::lighter(WATER, 0.15));
    arc(24, -PI / 2, -PI, true);
    arc(6, -PI, -PI / 2, false);
    g.lineTo(30, 6);
    g.endFill();
    // ripples across the channel, running from the right opening round to the bottom one
    g.lineStyle(1.6, FOAM, 0.85);
    for (int i = 0; i < 3; ++i) {
        const double t = std::fmod(phase + i / 3.0, 1.0);
        const double a = -PI / 2 - t * PI / 2;
        g.moveTo(30 + 9 * std::cos(a), 30 + 9 * std::sin(a));
        g.lineTo(30 + 21 * std::cos(a), 30 + 21 * std::sin(a));
    }
    g.lineStyle(1.4, P::WHITE, 0.35);
    arc(22, -PI / 2, -PI, true);
}

void FloorPiecePainter::jumpTable(rt::Graphics& g, double phase) {
    constexpr P::Rgb SPRING = 0xf4a261, PAD = 0xe63946;
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawRoundRect(2, 3.5, 27, 26, 8);
    g.endFill();
    g.lineStyle(1.5, P::outlineFor(SPRING), 1);
    Sketch::verticalFill(g, 2, 28, P::lighter(SPRING, 0.3), P::darker(SPRING, 0.15));
    g.drawRoundRect(2, 2, 26, 26, 8);
    g.endFill();
    // the red kick pad, rising and sinking, and chevrons pointing the way it throws
    const double lift = 1.5 * std::sin(phase * 2 * PI);
    g.lineStyle(1.4, P::outlineFor(PAD), 1);
    g.beginFill(PAD);
    g.drawRoundRect(5, 6 - lift, 20, 18, 6);
    g.endFill();
    for (int i = 0; i < 3; ++i) {
        const double bright = std::fmod(phase * 3 + 3 - i, 3.0) < 1 ? 1.0 : 0.45;
        const double x = 8 + i * 5;
        g.lineStyle(2.2, P::WHITE, bright);
        g.moveTo(x, 10 - lift), g.lineTo(x + 4, 15 - lift), g.lineTo(x, 20 - lift);
    }
}

void FloorPiecePainter::slideSwitch(rt::Graphics& g, double swing) {
    constexpr P::Rgb BASE = 0x6c757d, KNOB = 0xffd166;
    poolTiles(g);
    g.lineStyle(1.5, P::outlineFor(BASE), 1);
    Sketch::verticalFill(g, 16, 27, P::lighter(BASE, 0.3), P::darker(BASE, 0.2));
    g.drawRoundRect(5, 17, 20, 10, 5);
    g.endFill();
    // arrows both ways on the base: the switch turns the flow round
    g.lineStyle(1.4, P::WHITE, 0.8);
    g.moveTo(8, 22), g.lineTo(11, 20), g.moveTo(8, 22), g.lineTo(11, 24);
    g.moveTo(22, 22), g.lineTo(19, 20), g.moveTo(22, 22), g.lineTo(19, 24);
    const double a = swing * 0.6;
    const double tx = 15 + 12 * std::sin(a), ty = 21 - 12 * std::cos(a);
    g.lineStyle(2.6, P::darker(BASE, 0.4), 1);
    g.moveTo(15, 21), g.lineTo(tx, ty);
    g.lineStyle(1.4, P::outlineFor(KNOB), 1);
    g.beginFill(KNOB);
    g.drawCircle(tx, ty, 3.6);
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.7);
    g.drawCircle(tx - 1.1, ty - 1.1, 1.1);
    g.endFill();
}

void FloorPiecePainter::blackHole(rt::Graphics& g) {
    constexpr P::Rgb RIM = 0x5a189a;
    g.lineStyle(1.5, P::outlineFor(RIM), 1);
    Sketch::radialFill(g, 15, 15, 14, 0x000000, RIM);
    g.drawCircle(15, 15, 13.5);
    g.endFill();
    // arms of the swirl winding into the middle
    g.lineStyle(1.5, P::lighter(RIM, 0.45), 0.8);
    for (int arm = 0; arm < 3; ++arm) {
        const double a0 = arm * 2 * PI / 3;
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0, a = a0 + t * 2.4, r = 12.5 * (1 - t) + 1.5;
            const double x = 15 + r * std::cos(a), y = 15 + r * std::sin(a);
            if (i == 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
    }
    g.lineStyle();
    g.beginFill(P::WHITE, 0.3);
    g.drawEllipse(7, 4.5, 9, 3);
    g.endFill();
}

void FloorPiecePainter::checkPoint(rt::Graphics& g, int owner) {
    const P::Rgb colour =
        owner >= 0 && owner < static_cast<int>(P::ROBOT.size()) ? P::ROBOT[owner] : 0xf1f1f1;
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawEllipse(2, 6, 27, 23);
    g.endFill();
    // a pad in the owner's colour with a chequered finish band
    g.lineStyle(1.5, P::outlineFor(colour), 1);
    Sketch::radialFill(g, 13, 11, 15, P::lighter(colour, 0.35), colour);
    g.drawEllipse(2, 4, 26, 22);
    g.endFill();
    g.lineStyle();
    for (int i = 0; i < 6; ++i) {
        for (int row = 0; row < 2; ++row) {
            g.beginFill((i + row) % 2 ? P::OUTLINE : P::WHITE, 0.9);
            g.drawRect(6 + i * 3, 12 + row * 3, 3, 3);
            g.endFill();
        }
    }
    g.lineStyle(1.2, P::WHITE, 0.6);
    g.moveTo(7, 8), g.curveTo(15, 5, 23, 8);
}

}  // namespace art
