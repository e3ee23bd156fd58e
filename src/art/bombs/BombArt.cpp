#include "art/bombs/BombArt.h"

#include <cmath>

#include "art/style/Palette.h"
#include "art/style/Style.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

constexpr Palette::Rgb BODY = 0x2c3042;
constexpr Palette::Rgb CAP = 0x8a8f9c;
constexpr Palette::Rgb CORD = 0xc9a46a;
constexpr double CX = 15, CY = 17.5, R = 10;

void paintBody(rt::Graphics& g) {
    Style::shadow(g, CX, 28, 10, 2.6);
    Style::ball(g, CX, CY, R, BODY);
    // A second, sharper glint gives the glossy look.
    g.beginFill(Palette::WHITE, 0.9);
    g.drawEllipse(CX - 6.6, CY - 6.8, 3.2, 2.2);
    g.endFill();
    // A thin rim light on the shaded side.
    g.lineStyle(0.9, 0x6f7fa8, 0.7);
    g.moveTo(CX + 8.2, CY + 1);
    g.curveTo(CX + 7, CY + 7, CX + 1, CY + 9);
    g.lineStyle();
    // The fuse's socket on top.
    Style::block(g, CX + 1.5, CY - R - 1.5, 5.5, 4, 1.2, CAP);
}

// The cord from the socket, burnt down to the fraction `left` of its length; returns its tip.
rt::Point paintFuse(rt::Graphics& g, double left) {
    const rt::Point a{CX + 4.2, CY - R - 1.5}, c{CX + 5, CY - R - 7}, b{CX + 10, CY - R - 6};
    auto at = [&](double t) {
        const double u = 1 - t;
        return rt::Point{u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                         u * u * a.y + 2 * u * t * c.y + t * t * b.y};
    };
    const rt::Point tip = at(left);
    const rt::Point mid = at(left / 2);
    Style::stroke(g, {a, mid, tip}, 1.8, CORD);
    // The glowing, burning end of the cord.
    g.beginFill(0xff6b1a);
    g.drawCircle(tip.x, tip.y, 1.3);
    g.endFill();
    return tip;
}

// A star of sparks at `p`: rays of alternating length turned by `turn`, sized by `size`.
void paintSpark(rt::Graphics& g, rt::Point p, double turn, double size, int seed) {
    g.beginFill(0xffb703, 0.45);
    g.drawCircle(p.x, p.y, 3.6 * size);
    g.endFill();
    const int rays = 8;
    g.beginFill(0xfff3b0);
    for (int i = 0; i < rays; ++i) {
        const double a = turn + i * 2 * M_PI / rays;
        const double len = (i % 2 ? 3.2 : 5.2) * size;
        const double w = 0.7;
        g.moveTo(p.x + std::cos(a + M_PI / 2) * w, p.y + std::sin(a + M_PI / 2) * w);
        g.lineTo(p.x + std::cos(a) * len, p.y + std::sin(a) * len);
        g.lineTo(p.x + std::cos(a - M_PI / 2) * w, p.y + std::sin(a - M_PI / 2) * w);
    }
    g.endFill();
    g.beginFill(Palette::WHITE);
    g.drawCircle(p.x, p.y, 1.4 * size);
    g.endFill();
    // Embers thrown off the spark, different on every frame.
    for (int i = 0; i < 3; ++i) {
        const double a = (seed * 2.39996 + i * 2.1);
        const double d = (4.5 + (seed * 7 + i * 3) % 4) * size;
        g.beginFill(i ? 0xffd166 : 0xff8c1a);
        g.drawCircle(p.x + std::cos(a) * d, p.y + std::sin(a) * d - 0.8, 0.55);
        g.endFill();
    }
}

// The beat of the burn: the phase of the throb after `frame` frames. Its period shrinks from
// 16 frames at the lighting to 4 frames at the end, so the bomb visibly hurries.
double beatPhase(int frame) {
    double phase = 0;
    for (int f = 1; f < frame; ++f) {
        const double t = std::min(1.0, (f - 1) / double(BombArt::LOOP_START - 1));
        phase += 2 * M_PI / (16 - 12 * t);
    }
    return phase;
}

std::shared_ptr<const rt::Timeline> timeline() {
    auto tl = std::make_shared<rt::Timeline>(BombArt::FUSE_FRAMES);
    const rt::ChildFactory body = SymbolKit::drawn(paintBody);
    for (int frame = 1; frame <= BombArt::FUSE_FRAMES; ++frame) {
        const double burnt = std::min(1.0, (frame - 1) / double(BombArt::LOOP_START - 1));
        const double phase =
            frame < BombArt::LOOP_START
                ? beatPhase(frame)
                : beatPhase(BombArt::LOOP_START) + (frame - BombArt::LOOP_START) * M_PI / 2;
        const double beat = 0.5 + 0.5 * std::sin(phase);
        const double swell = 1 + (0.025 + 0.05 * burnt) * beat;
        // Near the end the ball glows red on each beat.
        const double heat = burnt * burnt * beat;
        const rt::ColorTransform glow(1, 1, 1, 1, 150 * heat, 20 * heat, 0, 0);
        tl->place(frame, SymbolKit::placed("body", body, 0,
                                           SymbolKit::scaledAbout(swell, swell, CX, 28), glow));
        const double left = 1 - 0.7 * burnt;
        const double sparkSize = 0.95 + 0.35 * beat + 0.2 * burnt;
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([=](rt::Graphics& g) {
                                               const rt::Point tip = paintFuse(g, left);
                                               paintSpark(g, tip, frame * 0.7, sparkSize, frame);
                                           }),
                                           1, SymbolKit::scaledAbout(swell, swell, CX, 28)));
    }
    tl->action(BombArt::FUSE_FRAMES, rt::Timeline::FrameAction::code([](rt::MovieClip& c) {
                   c.gotoAndPlay(BombArt::LOOP_START);
               }));
    return tl;
}

}  // namespace

void BombArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
