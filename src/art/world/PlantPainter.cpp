/*
 * Draws the biting plant in two separate pieces: the bed with its leaves and bulb, and one flower
 * for a given frame. The flower is drawn pointing along +x, with its origin on the middle of a
 * side of the bed, so the caller can place it on each side. A pose looked up from the frame gives
 * the head's reach, opening and sway, and stalk, throat, jaws and snap marks are all laid out from
 * that pose. Later shapes cover the joints of earlier ones, so the drawing order matters.
 */
#include "art/world/PlantPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using P = Palette;
constexpr P::Rgb STONE = 0x8a8d7e, SOIL = 0x3b2a1e, LEAF = 0x4f8a3a, STALK = 0x3f7a2e;
constexpr P::Rgb HEAD = 0xc2364b, MOUTH = 0x6e1424, GUM = 0xf29bab;
constexpr double MID = PlantPainter::BED / 2;
constexpr double JAW = 20;  // length of a jaw from hinge to tip

struct Pose {
    // The jaws are 20 long, so the hinge lies 10 behind this point and the tips 10 ahead. At rest,
    // -5 puts the hinge at -15 and the tips at 5.
    double reach;  // the head's middle along +x from the side's middle
    double open;   // 0 shut .. 1 wide
    double sway;   // sideways offset of the head
};

Pose poseOf(int frame) {
    frame = std::clamp(frame, 1, PlantPainter::FRAMES);
    if (frame == 1) return {-5, 0.15, 0};
    if (frame < PlantPainter::BITE_FIRST) {
        // Winding up, the head draws back from -5 to -11 while the jaws open from 0.15 to 0.95 on
        // frame 11. From frame 9 it trembles from side to side.
        const double t = (frame - 2) / 9.0;
        return {-5 - 6 * t, 0.15 + 0.8 * t, frame >= 9 ? (frame % 2 ? 1.2 : -1.2) : 0};
    }
    if (frame <= PlantPainter::BITE_LAST) {
        // lunge, snap on 13, two more chomps, hold
        static const Pose bite[10] = {{9, 1.0, 0}, {15, 0.05, 0},   {16, 0, 0}, {15, 0.55, 0.8},
                                      {16, 0, 0},  {15, 0.6, -0.8}, {16, 0, 0}, {15, 0.4, 0.5},
                                      {16, 0, 0},  {14, 0, 0}};
        // The table needs one pose for each frame of the bite, so changing BITE_FIRST or BITE_LAST
        // means changing its length too.
        return bite[frame - PlantPainter::BITE_FIRST];
    }
    // t reaches 1 on the last frame, giving a reach of -5 and an opening of 0.15. That is the pose
    // of frame 1, so the clip returns to rest without a jump.
    const double t =
        (frame - PlantPainter::BITE_LAST) / double(PlantPainter::FRAMES - PlantPainter::BITE_LAST);
    return {14 - 19 * t, 0.15 * t, 0};
}

// Rotates p about a point by radians. As y runs downwards, a positive angle turns clockwise on
// screen.
rt::Point turned(rt::Point p, rt::Point about, double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {about.x + (p.x - about.x) * c - (p.y - about.y) * s,
            about.y + (p.x - about.x) * s + (p.y - about.y) * c};
}

// One jaw: a rounded lens from the hinge to the tip, teeth along its inner edge. `side` -1 the
// upper jaw, +1 the lower.
void jaw(rt::Graphics& g, rt::Point hinge, double angle, int side) {
    const double len = JAW, thick = 15;
    // Both jaws share one set of coordinates: x runs from hinge to tip, negative y is the outer
    // side and positive y faces the other jaw. Multiplying y and the angle by side mirrors the
    // shape, so each jaw opens away from the other.
    auto at = [&](double x, double y) {
        return turned({hinge.x + x, hinge.y - y * side}, hinge, angle * side);
    };
    std::vector<rt::Point> teeth;
    // Each tooth adds three points, base, tip and base, which the drawing loop below takes in
    // steps of three.
    for (int i = 0; i < 5; ++i) {
        const double x = 4.5 + i * 3;
        teeth.push_back(at(x - 1.2, 0.2));
        teeth.push_back(at(x, 2.4));
        teeth.push_back(at(x + 1.2, 0.2));
    }
    g.lineStyle(0.6, 0x9a9a9a, 1);
    g.beginFill(P::WHITE);
    for (std::size_t i = 0; i < teeth.size(); i += 3)
        Sketch::polygon(g, {teeth[i], teeth[i + 1], teeth[i + 2]});
    g.endFill();
    // A curve passes only halfway to its control point, so b at y -18.75 gives a jaw about 9.6 px
    // high in the middle, not 15.
    const rt::Point a = at(0, 0), b = at(len * 0.5, -thick * 1.25), c = at(len, -1),
                    d = at(len * 0.55, 0.8);
    g.lineStyle(1.3, P::outlineFor(HEAD), 1);
    Sketch::radialFill(g, b.x, b.y, 12, P::lighter(HEAD, 0.3), P::darker(HEAD, 0.2));
    g.moveTo(a.x, a.y);
    g.curveTo(b.x, b.y, c.x, c.y);
    g.curveTo(d.x, d.y, a.x, a.y);
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.9);
    for (const auto& [x, y, r] :
         {std::array<double, 3>{6, -4.5, 1.8}, {11.5, -5.2, 1.5}, {16, -3.2, 1.1}}) {
        const rt::Point s = at(x, y);
        g.drawCircle(s.x, s.y, r);
    }
    g.endFill();
}

void leaf(rt::Graphics& g, double x, double y, double angle, double len) {
    const rt::Point base{x, y};
    auto at = [&](double u, double v) { return turned({x + u, y + v}, base, angle); };
    // The side control points lie 0.28 of the length off the axis, which makes the leaf half that
    // far out on each side: a 30 px leaf is 8.4 px wide.
    const rt::Point tip = at(len, 0), l = at(len * 0.5, -len * 0.28), r = at(len * 0.5, len * 0.28);
    g.lineStyle(1.2, P::outlineFor(LEAF), 1);
    Sketch::radialFill(g, l.x, l.y, len * 0.7, P::lighter(LEAF, 0.3), P::darker(LEAF, 0.2));
    g.moveTo(base.x, base.y);
    g.curveTo(l.x, l.y, tip.x, tip.y);
    g.curveTo(r.x, r.y, base.x, base.y);
    g.endFill();
    g.lineStyle(0.8, P::darker(LEAF, 0.35), 0.8);
    const rt::Point vein = at(len * 0.85, 0);
    g.moveTo(base.x, base.y);
    g.lineTo(vein.x, vein.y);
    g.lineStyle();
}

}  // namespace

void PlantPainter::paintBed(rt::Graphics& g) {
    // shadow and the planter's raised stone ring
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawEllipse(4, 10, 90, 86);
    g.endFill();
    g.lineStyle(1.6, P::outlineFor(STONE), 1);
    Sketch::verticalFill(g, 0, BED, P::darker(STONE, 0.1), P::darker(STONE, 0.45));
    g.drawEllipse(2, 2, BED - 4, BED - 3);
    g.endFill();
    // The lighter top is 5 px higher than the dark ellipse beneath and ends 8 px sooner at the
    // bottom, so the dark part left showing reads as the ring's front face.
    Sketch::verticalFill(g, -4, BED - 8, P::lighter(STONE, 0.2), STONE);
    g.drawEllipse(2, -3, BED - 4, BED - 6);
    g.endFill();
    g.lineStyle(0.9, P::darker(STONE, 0.35), 0.8);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.2;
        g.moveTo(MID + std::cos(a) * 33, MID - 4.5 + std::sin(a) * 32);
        g.lineTo(MID + std::cos(a) * 43, MID - 4.5 + std::sin(a) * 42);
    }
    // the soil
    g.lineStyle(1.2, 0x1e140d, 1);
    Sketch::radialFill(g, MID, MID - 8, 36, P::lighter(SOIL, 0.15), P::darker(SOIL, 0.3));
    g.drawEllipse(MID - 33, MID - 4.5 - 31.5, 66, 63);
    g.endFill();
    g.lineStyle();
    // broad leaves towards the corners, where no flower reaches
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees and going on in quarter turns aims the long leaves at the
        // corners; the shorter second leaf is turned about 26 degrees further.
        const double a = M_PI / 4 + i * M_PI / 2;
        leaf(g, MID + std::cos(a) * 6, MID - 4 + std::sin(a) * 6, a, 30);
        leaf(g, MID + std::cos(a + 0.35) * 5, MID - 4 + std::sin(a + 0.35) * 5, a + 0.45, 20);
    }
    // the bulb the stalks grow from
    Style::ball(g, MID, MID - 4, 12, 0x8e2a4a);
    g.lineStyle();
    g.beginFill(0xf7c8e0, 0.9);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + 0.6;
        g.drawCircle(MID + std::cos(a) * 7, MID - 4 + std::sin(a) * 6.5, 1.4);
    }
    g.endFill();
}

void PlantPainter::paintFlower(rt::Graphics& g, int frame) {
    const Pose p = poseOf(frame);
    const double hinge = p.reach - JAW / 2;
    // the stalk from the bulb to the head, bowing as it stretches
    const rt::Point root{-MID + 10, 0}, end{hinge, p.sway};
    // The bend flips between odd and even frames, 5.8 and 2.2 while the head is drawn back but
    // only 4.9 and 3.1 when it is stretched out, so a taut stalk quivers less.
    const double bow = (p.reach < 0 ? 6 : 3) * (frame % 2 ? 1 : -1) * 0.3 + 4;
    const rt::Point bend{(root.x + end.x) / 2, bow};
    // The stalk is one curve stroked three times: a wide outline, a narrower body and a thin
    // highlight shifted upwards.
    g.lineStyle(8.5, P::outlineFor(STALK), 1);
    g.moveTo(root.x, root.y);
    g.curveTo(bend.x, bend.y, end.x, end.y);
    g.lineStyle(5.8, STALK, 1);
    g.moveTo(root.x, root.y);
    g.curveTo(bend.x, bend.y, end.x, end.y);
    g.lineStyle(1.4, P::lighter(STALK, 0.45), 0.8);
    g.moveTo(root.x + 2, root.y - 1.4);
    g.curveTo(bend.x, bend.y - 1.6, end.x, end.y - 1.4);
    g.lineStyle();
    leaf(g, (root.x + end.x) / 2, bend.y * 0.5, -2.2, 11);
    // the mouth: dark throat between the jaws
    const rt::Point h{hinge, p.sway};
    // Fully open, each jaw turns 0.75 radians, about 43 degrees, from the axis.
    const double angle = p.open * 0.75;
    if (p.open > 0.05) {
        // The throat's corners stop 2 px short of the jaw tips and lie along the jaws, which are
        // drawn later and cover its edges.
        const rt::Point up = turned({h.x + JAW - 2, h.y}, h, -angle),
                        down = turned({h.x + JAW - 2, h.y}, h, angle);
        g.lineStyle(1, P::darker(MOUTH, 0.3), 1);
        g.beginFill(MOUTH);
        g.moveTo(h.x, h.y);
        g.lineTo(up.x, up.y);
        g.curveTo(h.x + JAW + 1, h.y, down.x, down.y);
        g.lineTo(h.x, h.y);
        g.endFill();
        g.lineStyle();
        g.beginFill(GUM, 0.8);
        g.drawEllipse(h.x + 3, h.y - 2, 8, 4);
        g.endFill();
    }
    jaw(g, h, angle, 1);
    jaw(g, h, angle, -1);
    // the snap: marks flying off the shut jaws on the frames they close on
    static const bool SNAP[PlantPainter::BITE_LAST - PlantPainter::BITE_FIRST + 1] = {
        false, true, false, false, true, false, true, false, true, false};
    // The clamp in poseOf works on its own copy of the frame, so this range test is what keeps the
    // index inside the table. Marks show on frames 13, 16, 18 and 20; on 14 and 21 the jaws are
    // merely still shut.
    if (frame >= PlantPainter::BITE_FIRST && frame <= PlantPainter::BITE_LAST &&
        SNAP[frame - PlantPainter::BITE_FIRST]) {
        // The three marks fan out round the middle of the head, from 12.5 to 17 px away from it,
        // each with a dark stroke under a thinner white one.
        for (double a : {-0.75, 0.0, 0.75}) {
            const rt::Point from = turned({h.x + JAW + 2.5, h.y}, {h.x + JAW / 2, h.y}, a);
            const rt::Point to = turned({h.x + JAW + 7, h.y}, {h.x + JAW / 2, h.y}, a);
            g.lineStyle(2.6, 0x2b1d12, 0.8);
            g.moveTo(from.x, from.y), g.lineTo(to.x, to.y);
            g.lineStyle(1.3, P::WHITE, 1);
            g.moveTo(from.x, from.y), g.lineTo(to.x, to.y);
        }
        g.lineStyle();
    }
    // the lip where the jaws meet the stalk
    Style::ball(g, h.x, h.y, 4.2, P::darker(STALK, 0.05));
}

}  // namespace art
