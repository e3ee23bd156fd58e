#include "art/bombs/FlameArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/style/Palette.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/Point.h"

namespace art {

namespace {

constexpr double CELL = 30, MID = 15;
constexpr Palette::Rgb EDGE = 0x8c1d0c;

// The layers of a flame from the outside in: colour, half width, tongue height, and a phase
// offset so the layers do not run as parallel stripes.
struct Layer {
    Palette::Rgb colour;
    double halfWidth;
    double tongue;
    double offset;
};
constexpr std::array<Layer, 4> LAYERS{{{0xe2331a, 10.2, 2.4, 0.0},
                                       {0xff7d12, 8.0, 1.9, 0.9},
                                       {0xffc933, 5.4, 1.3, 1.9},
                                       {0xfff7dc, 2.5, 0.5, 2.6}}};
// The outline is stroked twice as wide as it shows: the fills laid over it hide its inner half.
constexpr double EDGE_WIDTH = 3;

// One moment of the burn: how wide the flame stands, how far its tongues have run, how many of
// its layers still burn (a dying flame loses its white heat first), all drawn opaque so the
// layers never show through one another.
struct Moment {
    double width;
    double phase;
    std::size_t layers;
    double alpha = 1;
};

Moment momentOf(int frame) {
    static constexpr std::array<double, FlameArt::BURN_FRAMES> WIDTH{
        0.6, 0.9,  1.08, 1.0,  0.96, 1.02, 0.97, 1.03, 0.98,
        1.0, 0.96, 0.92, 0.84, 0.72, 0.58, 0.44, 0.3};
    const std::size_t layers = frame < 15 ? 4 : frame < 16 ? 3 : 2;
    return {WIDTH[static_cast<std::size_t>(frame - 1)], frame * 1.25, layers};
}

// The distance of one side of a flame from its axis, `s` pixels out from the blast's centre.
// The tongues repeat every 30 pixels, so pieces of one arm meet with the same edge; the
// left-hand side and the right-hand side (seen looking outwards) flicker apart.
double side(const Layer& layer, const Moment& m, double s, bool leftHand) {
    const double p = m.phase + layer.offset + (leftHand ? 0 : 2.2);
    const double wave =
        0.62 * std::sin(2 * M_PI * s / 15 - p) + 0.38 * std::sin(2 * M_PI * s / 10 - 1.7 * p + 1.3);
    return (layer.halfWidth + layer.tongue * wave) * m.width;
}

using Outline = std::vector<rt::Point>;

void fill(rt::Graphics& g, const Outline& pts, Palette::Rgb colour, double alpha) {
    g.lineStyle();
    g.beginFill(colour, alpha);
    g.moveTo(pts.back().x, pts.back().y);
    for (const auto& p : pts) g.lineTo(p.x, p.y);
    g.endFill();
}

void edge(rt::Graphics& g, const Outline& pts, double alpha, bool closed) {
    // Flat caps: a cut end of a side must not stick out over the neighbouring piece.
    g.lineStyle(EDGE_WIDTH, EDGE, alpha, rt::CapsStyle::None);
    const rt::Point& from = closed ? pts.back() : pts.front();
    g.moveTo(from.x, from.y);
    for (const auto& p : pts) g.lineTo(p.x, p.y);
    g.lineStyle();
}

// The two sides of a band along the x axis from x0 to x1 at the height of the cell's middle,
// `s0` pixels out from the blast's centre at x0; an end tapers round over its last `round`.
struct Band {
    Outline top, bottom;
};
Band band(const Layer& layer, const Moment& m, double x0, double x1, double s0, double round) {
    constexpr int STEPS = 24;
    Band b;
    for (int i = 0; i <= STEPS; ++i) {
        const double x = x0 + (x1 - x0) * i / STEPS;
        double taper = 1;
        if (round > 0 && x > x1 - round) {
            const double u = (x - (x1 - round)) / round;
            taper = std::pow(std::max(0.0, 1 - u), 0.5) * (1 + 0.35 * u * (1 - u));
        }
        const double s = s0 + (x - x0);
        b.top.push_back({x, MID - side(layer, m, s, true) * taper});
        b.bottom.push_back({x, MID + side(layer, m, s, false) * taper});
    }
    return b;
}

Outline closedBand(const Band& b) {
    Outline pts = b.top;
    pts.insert(pts.end(), b.bottom.rbegin(), b.bottom.rend());
    return pts;
}

Outline turned(const Outline& pts, double degrees) {
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    Outline out;
    for (const auto& p : pts)
        out.push_back(
            {MID + (p.x - MID) * c - (p.y - MID) * s, MID + (p.x - MID) * s + (p.y - MID) * c});
    return out;
}

// A few embers thrown off the flame, different from frame to frame.
void embers(rt::Graphics& g, const Moment& m, int seed) {
    for (int i = 0; i < 3; ++i) {
        const double k = seed * 1.7 + i * 2.3 + m.phase * 0.9;
        const double x = std::fmod(k * 7.3, CELL);
        const double y = MID + (i % 2 ? -1 : 1) * (12 + 3 * std::fabs(std::sin(k))) * m.width;
        g.beginFill(i ? 0xffc933 : 0xff7d12, m.alpha * 0.9);
        g.drawCircle(x, y, 0.9);
        g.endFill();
    }
}

// A piece of an arm pointing right, from x = 0 to the cell's far edge (or its rounded tip for
// an end piece). The sides are stroked, the cut ends are not, so pieces join without seams.
void paintArm(rt::Graphics& g, const Moment& m, bool end) {
    for (std::size_t li = 0; li < m.layers; ++li) {
        // Pieces overlap where they meet: the nearer piece lies under the farther one and runs
        // on under it; the farther one starts its inner layers a little further back, so every
        // cut edge lies on the same colour and no seam shows.
        const double lead = 0.5 + 0.5 * static_cast<double>(li);
        const double reach = end ? CELL - 2 - 3.4 * static_cast<double>(li) : CELL + 1.5;
        const Band b = band(LAYERS[li], m, -lead, reach, MID - lead, end ? 12 - li : 0);
        if (li == 0) {
            if (end) {
                edge(g, closedBand(b), m.alpha, false);
            } else {
                edge(g, b.top, m.alpha, false);
                edge(g, b.bottom, m.alpha, false);
            }
        }
        fill(g, closedBand(b), LAYERS[li].colour, m.alpha);
    }
    embers(g, m, end ? 3 : 1);
}

// The fireball: a wavy round that swells out between the arms (where sin 2a peaks) and stays
// within the stubs along them, so its outline never reaches the cell's edge.
Outline ball(const Layer& layer, const Moment& m) {
    constexpr int STEPS = 48;
    Outline pts;
    for (int i = 0; i < STEPS; ++i) {
        const double a = 2 * M_PI * i / STEPS;
        const double swell = std::sin(2 * a) * std::sin(2 * a);
        const double r = (layer.halfWidth * (1 + 0.8 * swell) +
                          0.6 * layer.tongue * std::sin(6 * a - m.phase * 1.3 + layer.offset)) *
                         m.width;
        pts.push_back({MID + std::cos(a) * r, MID + std::sin(a) * r});
    }
    return pts;
}

// The centre: a fireball over the four arm stubs, whose open ends meet the arms.
void paintCentre(rt::Graphics& g, const Moment& m) {
    for (std::size_t li = 0; li < m.layers; ++li) {
        const Layer& layer = LAYERS[li];
        // The centre lies over the arms' first pieces: its inner layers reach furthest.
        const Band stub = band(layer, m, MID, CELL + 0.5 + 0.5 * static_cast<double>(li), 0, 0);
        const Outline round = ball(layer, m);
        std::array<Outline, 4> stubs;
        for (int arm = 0; arm < 4; ++arm) stubs[arm] = turned(closedBand(stub), arm * 90.0);
        if (li == 0) {
            for (int arm = 0; arm < 4; ++arm) {
                edge(g, turned(stub.top, arm * 90.0), m.alpha, false);
                edge(g, turned(stub.bottom, arm * 90.0), m.alpha, false);
            }
            edge(g, round, m.alpha, true);
        }
        for (const auto& s : stubs) fill(g, s, layer.colour, m.alpha);
        fill(g, round, layer.colour, m.alpha);
    }
    // The white-hot heart of the blast.
    if (m.layers < LAYERS.size()) return;
    g.beginFill(Palette::WHITE, 0.9 * m.alpha);
    g.drawCircle(MID, MID, 3.8 * m.width);
    g.endFill();
}

// Which way each arm piece points (degrees from "right", clockwise) and whether it is an end.
struct Piece {
    double turn;
    bool end;
};
constexpr std::array<Piece, FlameArt::PIECES - 1> ARMS{{{-90, false},
                                                        {-90, true},
                                                        {0, false},
                                                        {0, true},
                                                        {180, false},
                                                        {180, true},
                                                        {90, false},
                                                        {90, true}}};

std::shared_ptr<const rt::Timeline> burnTimeline(int piece) {
    auto tl = std::make_shared<rt::Timeline>(FlameArt::BURN_FRAMES);
    for (int frame = 1; frame <= FlameArt::BURN_FRAMES; ++frame) {
        const Moment m = momentOf(frame);
        if (piece == 1) {
            tl->place(frame,
                      SymbolKit::placed(
                          "", SymbolKit::drawn([m](rt::Graphics& g) { paintCentre(g, m); }), 0));
            continue;
        }
        const Piece& p = ARMS[static_cast<std::size_t>(piece - 2)];
        // The left arm is the right one turned half round, so its tongues still run outwards.
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([m, p](rt::Graphics& g) {
                                               paintArm(g, m, p.end);
                                           }),
                                           0, SymbolKit::turnedAbout(p.turn, MID, MID)));
    }
    tl->action(FlameArt::BURN_FRAMES, rt::Timeline::FrameAction::stop());
    return tl;
}

std::shared_ptr<const rt::Timeline> timeline() {
    auto tl = std::make_shared<rt::Timeline>(FlameArt::PIECES);
    for (int piece = 1; piece <= FlameArt::PIECES; ++piece)
        tl->place(piece, SymbolKit::placed("flame", SymbolKit::clipOf(burnTimeline(piece)), 0));
    tl->action(1, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace

void FlameArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
