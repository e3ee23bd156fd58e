/*
 * Draws one picture of the pit's loop in layers, each painted over the last: funnel, glow, spiral
 * arms, eye and stones. All share one centre, and the funnel, arms and stone ring are flattened to
 * 0.9 of their height. The phase moves only the arms; the colour reaches only the glow and the
 * stones.
 */
#include "art/world/QuickSandPainter.h"

#include <cmath>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
constexpr double CX = 15, CY = 15.5, R = 13;
constexpr P::Rgb SAND = Palette::EGYPT.floor, DARK = 0x8a6432;
constexpr int ARMS = 3;

// Only 2 gives purple; any other value, 1 included, falls to the accent.
P::Rgb tint(int colour) {
    return colour == 2 ? 0x9b4dca : Palette::EGYPT.accent;
}

}  // namespace

void QuickSandPainter::paint(rt::Graphics& g, int colour, int phase) {
    const P::Rgb mark = tint(colour);
    // the funnel, darker towards the eye
    g.lineStyle(1.2, P::darker(Palette::EGYPT.floorDetail, 0.35), 1);
    Sketch::radialFill(g, CX, CY, R, DARK, P::darker(SAND, 0.05));
    g.drawEllipse(CX - R, CY - R * 0.9, 2 * R, 2 * R * 0.9);
    g.endFill();
    g.lineStyle();
    Sketch::glow(g, CX, CY, R - 1, mark, 0.28);
    // the spiral arms, turning one third of a circle per loop so the loop joins up
    const double turn = phase * (2 * M_PI / ARMS) / PHASES;
    for (int arm = 0; arm < ARMS; ++arm) {
        // With 24 phases each step adds 5 degrees, so a phase of 24 would match phase 0.
        const double a0 = turn + arm * 2 * M_PI / ARMS;
        g.lineStyle(2.2, P::darker(SAND, 0.3), 0.8);
        for (int i = 0; i <= 14; ++i) {
            // The radius shrinks from 12.35 to 1.95, and the eye painted later hides the inner
            // ends.
            const double t = i / 14.0, r = R * (0.95 - 0.8 * t), a = a0 + t * 2.6;
            const double x = CX + std::cos(a) * r, y = CY + std::sin(a) * r * 0.9;
            if (i == 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
        g.lineStyle(1, P::lighter(SAND, 0.35), 0.7);
        for (int i = 0; i <= 12; ++i) {
            // The 1.8 must stay below 0.15 * 13 = 1.95, or the highlight would cross the centre.
            const double t = i / 12.0, r = R * (0.9 - 0.75 * t) - 1.8, a = a0 + 0.35 + t * 2.6;
            const double x = CX + std::cos(a) * r, y = CY + std::sin(a) * r * 0.9;
            if (i == 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
    }
    g.lineStyle(1, 0x2b1d12, 1);
    Sketch::radialFill(g, CX, CY, 3.5, 0x1f140a, 0x4a3318);
    g.drawEllipse(CX - 3.2, CY - 2.8, 6.4, 5.6);
    g.endFill();
    // the ring of marker stones
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + M_PI / 6;
        const double x = CX + std::cos(a) * (R + 0.2), y = CY + std::sin(a) * (R * 0.9 + 0.2);
        Style::oval(g, x, y, 2.6, 2.1, mark);
    }
}

}  // namespace art
