/*
 * Draws a sheep as vector art and lays out its two animations, grazing and falling into a hole, as
 * symbols for the board. Each registered factory wraps an animation timeline in a one-frame clip.
 * The animation holds one drawing per frame, made by calling the paint routine with that frame's
 * lift, graze, scale, turn and fade. The paint routine keeps no state between calls, so a frame
 * does not depend on the one before it. Both animations share one timeline and end on its empty
 * last frame.
 */
#include "art/robots/SheepArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/style/Sketch.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

using P = Palette;
constexpr double PI = std::numbers::pi;

struct Look {
    P::Rgb fleece, face;
};
constexpr std::array<Look, 3> LOOKS = {
    {{0xf7f7f2, 0x3b3030}, {0xf1deb4, 0x5a4032}, {0x4a4448, 0x1f1a1c}}};

}  // namespace

// Body parts are given as offsets from the sheep's middle and go through one transform, while the
// ground shadow and the cloud keep fixed cell positions. The modulo keeps the table index in
// range, so look 3 paints as look 0.
void SheepArt::paint(rt::Graphics& g, int look, double lift, double graze, double scale,
                     double turn, double fade) {
    const Look& l = LOOKS[static_cast<std::size_t>(look) % LOOKS.size()];
    const double cx = 15, cy = 17 - lift;
    const double c = std::cos(turn) * scale, s = std::sin(turn) * scale;
    // Scales and turns an offset, then moves it to the middle: with scale 1, no turn and lift 3,
    // the offset (6, 4) lands at (21, 18). Only centres and leg ends turn; the ellipses stay
    // upright.
    const auto at = [&](double x, double y) {
        return rt::Point{cx + x * c - y * s, cy + x * s + y * c};
    };
    const double r = scale;
    // The fleece outline below grows by a fixed 1.4 that is not scaled, so at scale 0 the puffs
    // would still leave dots. Skipping the sheep here lets frame 24 show the cloud alone.
    if (scale > 0.05) {
        // shadow, legs, fleece of overlapping puffs, head and ear, eye
        g.lineStyle();
        g.beginFill(0x000000, 0.22 * scale);
        g.drawEllipse(cx - 10 * r, 25 - 2 * r, 20 * r, 5 * r);
        g.endFill();
        g.lineStyle(1.6 * r, l.face, 1);
        for (double x : {-6.0, -2.5, 3.0, 6.5}) {
            // The feet lag behind the body: in a hop of 3 the legs stretch by 0.9, so the feet
            // rise only 2.1.
            const rt::Point a = at(x, 4), b = at(x, 8.5 + lift * 0.3);
            g.moveTo(a.x, a.y), g.lineTo(b.x, b.y);
        }
        // the fleece: the puffs' outline first as one silhouette, then the puffs over it
        static constexpr std::array<std::array<double, 3>, 7> PUFFS = {{{-6, -1, 4.5},
                                                                        {-2, -4, 4.8},
                                                                        {3, -4, 4.6},
                                                                        {6.5, -0.5, 4.2},
                                                                        {2.5, 2.5, 4.6},
                                                                        {-3, 2.5, 4.6},
                                                                        {0, -0.5, 5}}};
        g.lineStyle();
        // Two full passes, because outlining puff by puff would draw seams across the fleece. The
        // larger dark circles go first and the fleece colour then covers all but their outer rim.
        for (const auto& [grow, colour] : std::array<std::pair<double, P::Rgb>, 2>{
                 {{1.4, P::outlineFor(l.fleece)}, {0, l.fleece}}}) {
            for (const auto& [x, y, rad] : PUFFS) {
                const rt::Point p = at(x, y);
                g.beginFill(colour);
                g.drawCircle(p.x, p.y, rad * r + grow);
                g.endFill();
            }
        }
        g.lineStyle();
        g.beginFill(P::WHITE, 0.45);
        const rt::Point hi = at(-1.5, -5.5);
        g.drawEllipse(hi.x - 3 * r, hi.y - 1.3 * r, 6 * r, 2.6 * r);
        g.endFill();
        // Head, ear and eye add the same 4 * graze, so they must change together or the face comes
        // apart when the head dips.
        const rt::Point head = at(9.5, -2 + 4 * graze);
        g.lineStyle(1.2 * r, P::darker(l.face, 0.4), 1);
        g.beginFill(l.face);
        g.drawEllipse(head.x - 3.6 * r, head.y - 2.8 * r, 7.2 * r, 5.6 * r);
        g.endFill();
        const rt::Point ear = at(7.5, -4.5 + 4 * graze);
        g.beginFill(l.face);
        g.drawEllipse(ear.x - 2.4 * r, ear.y - 1 * r, 3.2 * r, 2 * r);
        g.endFill();
        g.lineStyle();
        g.beginFill(P::WHITE);
        const rt::Point eye = at(10.8, -3 + 4 * graze);
        g.drawCircle(eye.x, eye.y, 1.1 * r);
        g.endFill();
        g.beginFill(0x000000);
        g.drawCircle(eye.x + 0.3 * r, eye.y, 0.55 * r);
        g.endFill();
    }
    if (fade > 0) {
        // the puff it vanishes in
        g.lineStyle(1.2, 0xb8c4cc, fade);
        g.beginFill(P::WHITE, fade * 0.9);
        for (int i = 0; i < 6; ++i) {
            // Adding the fade as radians rolls the ring of circles by up to about 57 degrees while
            // the cloud thickens.
            const double a = i * PI / 3 + fade;
            g.drawCircle(15 + 7 * std::cos(a), 16 + 6 * std::sin(a), 4 + 2 * fade);
        }
        g.drawCircle(15, 16, 6);
        g.endFill();
    }
}

namespace {

std::shared_ptr<const rt::Timeline> animation(int look) {
    auto tl = std::make_shared<rt::Timeline>(SheepArt::TOTAL_FRAMES);
    const auto frame = [&](int f, double lift, double graze, double scale, double turn,
                           double fade) {
        // The drawing copies its values, since the parameters of this helper end with the call.
        tl->place(f, SymbolKit::placed("", SymbolKit::drawn([=](rt::Graphics& g) {
                                           SheepArt::paint(g, look, lift, graze, scale, turn, fade);
                                       }),
                                       0));
    };
    for (int f = 1; f <= SheepArt::GRAZE_FRAMES; ++f) {
        const double t = (f - 1) / 17.0;
        if (f <= 18) {
            // graze twice, then a little hop
            const double graze = f <= 12 ? 0.5 - 0.5 * std::cos(t * 4 * PI) : 0;
            // The hop lifts 1.5 on frame 13, peaks at 3 on frame 15 and is back at 0 on frame 18,
            // so the sheep starts to vanish from the ground.
            const double lift = f > 12 ? 3 * std::sin((f - 12) * PI / 6) : 0;
            frame(f, lift, graze, 1, 0, 0);
        } else {
            // Runs from 1/6 on frame 19 to 1 on frame 24; the sheep shrinks by the same amount as
            // the cloud gains opacity.
            const double fade = (f - 18) / 6.0;
            frame(f, 0, 0, 1 - fade, 0, fade);
        }
    }
    // the puff gone: on to the last frame, the end of the cycle
    tl->action(SheepArt::GRAZE_FRAMES, rt::Timeline::FrameAction::code([](rt::MovieClip& clip) {
                   // Without this jump the clip would play on into frame 25 and show the fall
                   // straight after the cloud.
                   clip.gotoAndStop(clip.totalFrames());
               }));
    tl->label(SheepArt::DEAD_FRAME, "dead");
    for (int f = SheepArt::DEAD_FRAME; f < SheepArt::TOTAL_FRAMES; ++f) {
        // The divisor is 12, so t stops at 11/12 on frame 36, where the sheep is still drawn at
        // scale 1/12. The negative lift sinks it as it spins.
        const double t = static_cast<double>(f - SheepArt::DEAD_FRAME) /
                         (SheepArt::TOTAL_FRAMES - SheepArt::DEAD_FRAME);
        frame(f, -4 * t, 0, 1 - t, t * 3 * PI, 0);
    }
    tl->action(SheepArt::TOTAL_FRAMES, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace

void SheepArt::registerSymbols() {
    for (int look = 0; look < 3; ++look) {
        // Names count from 1 and looks from 0. The look is captured by value because the loop
        // variable does not outlive its iteration.
        SymbolKit::registerClip("sheep" + std::to_string(look + 1), [look] {
            auto tl = std::make_shared<rt::Timeline>(1);
            tl->place(1, SymbolKit::placed("sheep", SymbolKit::clipOf(animation(look)), 0));
            return std::shared_ptr<const rt::Timeline>(tl);
        });
    }
}

}  // namespace art
