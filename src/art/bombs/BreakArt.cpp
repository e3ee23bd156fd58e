/*
 * Builds the clip of a breaking box as one computed drawing per frame, with no state carried from
 * frame to frame. The timeline hands each frame's number to the painters, which lay down shadow,
 * dust, chips, flash and sparkles in that order, later ones on top. Positions, sizes and opacities
 * follow from that number and a few constants. The formulas are tuned to a clip of 14 frames, so a
 * change of length means checking where each of them runs out.
 */
#include "art/bombs/BreakArt.h"

#include <array>
#include <cmath>

#include "art/style/Palette.h"
#include "art/style/Style.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

constexpr double CX = 15, CY = 16;

struct Chip {
    double x, y;   // where it starts, on the box
    double angle;  // direction of flight, degrees (0 right, 90 down)
    // paintChips scales this by 0.8, so a chip with 2.4 covers 1.92 pixels a frame.
    double speed;  // pixels per frame
    double size;
    Palette::Rgb colour;
};
// Order matters: paintChips spins odd and even entries in opposite directions, so inserting a row
// reverses the spin of those after it.
constexpr std::array<Chip, 10> CHIPS{{{9, 10, -140, 2.4, 6.5, 0xb07a43},
                                      {15, 8, -95, 2.8, 5.5, 0x8a5a33},
                                      {21, 10, -45, 2.5, 6.5, 0xc48a4f},
                                      {23, 17, -10, 2.2, 5.0, 0x9a9a9a},
                                      {21, 23, 25, 1.8, 5.5, 0xb07a43},
                                      {9, 23, 155, 1.9, 5.0, 0x8a5a33},
                                      {7, 17, -170, 2.2, 4.5, 0x9a9a9a},
                                      {12, 14, -120, 3.1, 3.5, 0xd9a066},
                                      {18, 14, -60, 3.2, 4.0, 0xd9a066},
                                      {15, 20, 90, 1.2, 4.0, 0x8a5a33}}};

// The burst: a bright star of light the size of the box, gone after a few frames.
void paintFlash(rt::Graphics& g, double t) {
    // The caller passes t = 0, 0.25, 0.5 and 0.75, so the radius grows from 10 to 14.5 while the
    // opacity falls to a quarter.
    const double r = 10 + 6 * t;
    g.lineStyle();
    g.beginFill(0xffe8a3, 0.85 * (1 - t));
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8 + 0.2;
        // Sixteen corners alternate between full and 0.6 radius, which makes a star of eight
        // points.
        const double rr = i % 2 ? r * 0.6 : r;
        if (i == 0)
            g.moveTo(CX + std::cos(a) * rr, CY + std::sin(a) * rr);
        else
            g.lineTo(CX + std::cos(a) * rr, CY + std::sin(a) * rr);
    }
    g.endFill();
    g.beginFill(Palette::WHITE, 0.95 * (1 - t));
    g.drawCircle(CX, CY, r * 0.45);
    g.endFill();
}

// Puffs of dust: one cloud, outlined round its edge only, that swells, rises and shrinks away.
void paintDust(rt::Graphics& g, int frame) {
    const double t = (frame - 1) / double(BreakArt::FRAMES - 1);
    // Growth climbs from 0.95 to about 1.06 at frame 8, then falls in a straight line from about
    // 1.01 at frame 9 to 0.12 at frame 14, which still draws a wisp. The cut-off below would only
    // be reached by a longer clip.
    const double grow = frame < 9 ? 0.95 + 0.15 * std::sqrt(t) : 1.05 * (1 - (t - 0.6) / 0.45);
    if (grow <= 0.05) return;
    const double spread = 5 + 6 * std::sqrt(t);
    struct Puff {
        double x, y, r;
    };
    std::array<Puff, 6> puffs;
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        // Puffs 0 to 4 stand a fifth of a turn apart on a flattened ring; puff 5 is the larger one
        // in the middle and ignores the angle.
        const double a = static_cast<double>(i) * 2 * M_PI / 5 + 0.4;
        const double r = (i == 5 ? 6.5 : 4.8 + static_cast<double>(i % 2) * 1.4) * grow;
        puffs[i] = i == 5 ? Puff{CX, CY + 1 - 4 * t, r}
                          : Puff{CX + std::cos(a) * spread,
                                 CY + 2 + std::sin(a) * spread * 0.6 - 4 * t, r};
    }
    // The outline is drawn wide under the fills, which hide its inner half.
    g.lineStyle(2.4, 0x9c8f80);
    // All outlines must come before the first fill: stroking and filling puff by puff would leave
    // lines inside the cloud where puffs overlap.
    for (const Puff& p : puffs) g.drawCircle(p.x, p.y, p.r);
    g.lineStyle();
    for (const Puff& p : puffs) {
        g.beginFill(0xe6dccb);
        g.drawCircle(p.x, p.y, p.r);
        g.endFill();
    }
    // Highlights go once the cloud is small; frame 11, at about 0.65, is the last to have them.
    if (grow < 0.6) return;
    for (const Puff& p : puffs) {
        g.beginFill(Palette::WHITE, 0.7);
        g.drawCircle(p.x - p.r * 0.3, p.y - p.r * 0.35, p.r * 0.4);
        g.endFill();
    }
}

// Splinters flung out of the box: they fly, spin, fall and shrink away.
void paintChips(rt::Graphics& g, int frame) {
    const double t = frame - 1;
    // Full size up to frame 8, then smaller by 1/6.5 each frame, leaving about 0.08 at frame 14.
    const double shrink = frame < 9 ? 1.0 : std::max(0.0, 1.0 - (frame - 8) / 6.5);
    if (shrink <= 0) return;
    for (std::size_t i = 0; i < CHIPS.size(); ++i) {
        const Chip& c = CHIPS[i];
        const double a = c.angle * M_PI / 180;
        const double x = c.x + std::cos(a) * c.speed * 0.8 * t;
        // The squared term is the fall. The chip flung at -95 degrees climbs about 10 pixels and
        // turns downwards just after frame 10.
        const double y = c.y + std::sin(a) * c.speed * 0.8 * t + 0.12 * t * t;
        const double spin = a + t * (i % 2 ? 0.5 : -0.45);
        const double hw = c.size / 2 * shrink, hh = c.size / 4.5 * shrink;
        const double cs = std::cos(spin), sn = std::sin(spin);
        auto corner = [&](double u, double v) {
            return rt::Point{x + cs * u - sn * v, y + sn * u + cs * v};
        };
        // The right-hand corners are pulled in unevenly so a chip looks like a splinter, not a
        // neat rectangle.
        const rt::Point p[4] = {corner(-hw, -hh), corner(hw, -hh * 0.5), corner(hw * 0.8, hh),
                                corner(-hw, hh)};
        g.lineStyle(1, Palette::outlineFor(c.colour));
        g.beginFill(c.colour);
        // Starting on the last corner lets the loop over all four close the outline.
        g.moveTo(p[3].x, p[3].y);
        for (const auto& q : p) g.lineTo(q.x, q.y);
        g.endFill();
    }
    g.lineStyle();
}

// The sparkles that go off with the sound: four-pointed stars bursting out in a ring.
void paintSparkles(rt::Graphics& g, int age) {
    const double r = 6 + age * 3.2;
    const std::array<Palette::Rgb, 3> colours{0xffd23f, 0xffffff, 0xff8fab};
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.3 + age * 0.08;
        const double x = CX + std::cos(a) * r, y = CY - 1 + std::sin(a) * r * 0.85;
        // Stars shrink to 0.28 of their size by age 4, the clip's last frame. The factor turns
        // negative from age 6, so a longer clip needs a gentler slope.
        const double s = (i % 2 ? 2.6 : 3.6) * (1 - age * 0.18);
        // The larger orange star goes first, to leave a soft rim round the coloured one.
        Style::sparkle(g, x, y, s + 0.8, 0xff9f1c, 0.6);
        Style::sparkle(g, x, y, s, colours[static_cast<std::size_t>(i) % colours.size()]);
    }
}

std::shared_ptr<const rt::Timeline> timeline() {
    auto tl = std::make_shared<rt::Timeline>(BreakArt::FRAMES);
    for (int frame = 1; frame <= BreakArt::FRAMES; ++frame) {
        // The frame number is captured by value, so each drawing keeps its own even if it is
        // painted after the loop has moved on.
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([frame](rt::Graphics& g) {
                                               Style::shadow(g, CX, 28, 11 - frame * 0.5, 2.5);
                                               paintDust(g, frame);
                                               paintChips(g, frame);
                                               if (frame <= 4) paintFlash(g, (frame - 1) / 4.0);
                                               if (frame >= BreakArt::SOUND_FRAME)
                                                   paintSparkles(g, frame - BreakArt::SOUND_FRAME);
                                           }),
                                           0));
    }
    // The sound shares its frame with the first sparkles, so moving SOUND_FRAME shifts both
    // together. No stop is set here; halting on the last frame is left to the code that plays the
    // clip.
    tl->action(BreakArt::SOUND_FRAME, rt::Timeline::FrameAction::playSound(BreakArt::SOUND));
    return tl;
}

}  // namespace

void BreakArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
