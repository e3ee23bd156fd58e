/*
 * Draws the court's podium and one basket as vector layers, back to front, in coordinates measured
 * from the block's top-left. The two are separate pictures: the basket's board spans x = 84 to
 * 88.5, inside the podium's right edge, so the basket has to lie above the podium to be seen
 * whole. Both take their positions from BLOCK and their main colours from the basketball palette.
 */
#include "art/world/CourtPainter.h"

#include <cmath>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
constexpr P::World W = Palette::BASKETBALL;
constexpr P::Rgb RIM = 0xe4572e, BALL = 0xe07b39, SEAM = 0x3b1f0e;
constexpr double B = CourtPainter::BLOCK, MID = B / 2;
// The padded top runs from TOP, 4 above the block, down to about FACE; the strip from there to the
// block's lower edge is the front face, which gives the podium its height.
constexpr double TOP = -4, FACE = 81;

void ballEmblem(rt::Graphics& g, double cx, double cy, double r) {
    Style::ball(g, cx, cy, r, BALL);
    g.lineStyle(1.4, SEAM, 0.9);
    g.moveTo(cx - r, cy), g.lineTo(cx + r, cy);
    g.moveTo(cx, cy - r), g.lineTo(cx, cy + r);
    // The side seams start and end about on the ball's rim: for r = 17 the offsets are 11.9 across
    // and 12.24 down, which is 17.07 from the centre.
    g.moveTo(cx - r * 0.7, cy - r * 0.72),
        g.curveTo(cx - r * 0.22, cy, cx - r * 0.7, cy + r * 0.72);
    g.moveTo(cx + r * 0.7, cy - r * 0.72),
        g.curveTo(cx + r * 0.22, cy, cx + r * 0.7, cy + r * 0.72);
    g.lineStyle();
}

}  // namespace

void CourtPainter::paintBasket(rt::Graphics& g) {
    const double cx = B + 15, cy = MID;
    g.lineStyle(1.2, P::WHITE, 0.9);
    g.beginFill(W.accent, 0.8);
    g.drawRoundRect(B + 1, cy - 14, 28, 28, 8);
    g.endFill();
    // the net seen from above: the dark drop through the hoop, strands from the rim down to
    // the narrower bottom ring, knotted into a mesh halfway
    g.lineStyle();
    Sketch::radialFill(g, cx + 0.5, cy + 1.5, 8.5, 0x22150c, 0x6b4a2e, 0.85, 0.5);
    g.drawCircle(cx, cy, 8.2);
    g.endFill();
    constexpr int STRANDS = 12;
    // Point of the net at radius r and angle a; drop runs from 0 at the rim to 1 at the bottom
    // ring and slides the centre by up to (0.5, 1.5), which gives the net its depth.
    auto at = [&](double r, double a, double drop) {
        return rt::Point{cx + 0.5 * drop + std::cos(a) * r, cy + 1.5 * drop + std::sin(a) * r};
    };
    g.lineStyle(1, P::WHITE, 0.95);
    for (int i = 0; i < STRANDS; ++i) {
        // Strands are 30 degrees apart with the knots 15 degrees between them. Each strand ties to
        // the knot on either side, so neighbours share knots and the mesh closes round the hoop.
        const double a = i * 2 * M_PI / STRANDS, half = M_PI / STRANDS;
        const rt::Point top = at(8.6, a, 0), knot = at(6.6, a + half, 0.5),
                        next = at(8.6, a + 2 * half, 0), foot = at(4.6, a, 1);
        Sketch::polyline(g, {top, knot, next});
        Sketch::polyline(g, {knot, foot, at(6.6, a - half, 0.5)});
    }
    g.drawCircle(cx + 0.5, cy + 1.5, 4.6);
    g.lineStyle();
    Style::ring(g, cx, cy, 10, 2.4, RIM);
    // the bracket and the board, standing on the podium's edge
    g.lineStyle(1, 0x3d4452, 1);
    g.beginFill(0xb8c0cc);
    g.drawRect(B - 2, cy - 1.6, 3.5, 3.2);
    g.endFill();
    g.lineStyle(1.2, 0x3d4452, 1);
    Sketch::verticalFill(g, cy - 13, cy + 13, P::WHITE, 0xd5dbe3);
    g.drawRoundRect(B - 6, cy - 13, 4.5, 26, 2);
    g.endFill();
    g.lineStyle();
    g.beginFill(RIM);
    g.drawRect(B - 5, cy - 5, 2.5, 10);
    g.endFill();
}

void CourtPainter::paintPodium(rt::Graphics& g) {
    // the podium: shadow, front face, padded top with stitching
    g.lineStyle();
    g.beginFill(0x000000, 0.22);
    g.drawRoundRect(4, 6, B, B, 16);
    g.endFill();
    g.lineStyle(1.6, P::outlineFor(W.wallDetail), 1);
    // Begins 6 above FACE so that the top's rounded lower corners, painted next, show the face
    // behind them and no gap.
    Sketch::verticalFill(g, FACE - 6, B, W.wallDetail, P::darker(W.wallDetail, 0.25));
    g.drawRoundRect(0.75, FACE - 6, B - 1.5, B - FACE + 6 - 0.75, 14);
    g.endFill();
    Sketch::verticalFill(g, TOP, FACE, P::lighter(W.wall, 0.18), P::darker(W.wall, 0.06));
    g.drawRoundRect(0.75, TOP + 0.75, B - 1.5, FACE - TOP, 14);
    g.endFill();
    g.lineStyle(0.9, P::lighter(W.wall, 0.5), 0.75);
    for (double t = 8; t < B - 8; t += 3.5) {
        g.moveTo(t, TOP + 4), g.lineTo(t + 1.8, TOP + 4);
        g.moveTo(t, FACE - 4), g.lineTo(t + 1.8, FACE - 4);
    }
    for (double t = TOP + 8; t < FACE - 8; t += 3.5) {
        g.moveTo(4, t), g.lineTo(4, t + 1.8);
        g.moveTo(B - 4, t), g.lineTo(B - 4, t + 1.8);
    }
    g.lineStyle();
    g.beginFill(P::WHITE, 0.25);
    g.drawRoundRect(12, TOP + 2, B - 24, 3, 3);
    g.endFill();
    // the centre circle with the ball emblem and a ring of stars
    const double cy = (TOP + FACE) / 2;
    g.lineStyle(2.2, P::WHITE, 1);
    g.beginFill(W.accent);
    g.drawCircle(MID, cy, 29);
    g.endFill();
    g.lineStyle(1.2, P::WHITE, 0.8);
    g.drawCircle(MID, cy, 24.5);
    g.lineStyle();
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        g.lineStyle(0.6, P::outlineFor(P::WHITE), 0.8);
        g.beginFill(P::WHITE);
        Sketch::star(g, MID + std::cos(a) * 26.8, cy + std::sin(a) * 26.8, 2.2, 0.95);
        g.endFill();
    }
    g.lineStyle();
    ballEmblem(g, MID, cy, 17);
}

}  // namespace art
