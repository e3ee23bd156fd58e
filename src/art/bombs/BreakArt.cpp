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
    double angle;  // direction of flight, degrees (0 right, 90 down)
    double speed;  // pixels per frame
    double size;
    Palette::Rgb colour;
};
constexpr std::array<Chip, 9> CHIPS{{{-150, 2.6, 4.2, 0xb07a43},
                                     {-100, 3.0, 3.4, 0x8a5a33},
                                     {-60, 2.8, 4.6, 0xc48a4f},
                                     {-20, 2.3, 3.0, 0x9a9a9a},
                                     {20, 2.0, 3.8, 0xb07a43},
                                     {160, 2.1, 3.2, 0x8a5a33},
                                     {-175, 2.4, 2.6, 0x9a9a9a},
                                     {-125, 3.3, 2.4, 0xd9a066},
                                     {-40, 3.4, 2.8, 0xd9a066}}};

void paintFlash(rt::Graphics& g, double t) {
    const double r = 6 + 10 * t;
    g.beginFill(0xfff3b0, 0.8 * (1 - t));
    g.drawCircle(CX, CY, r);
    g.endFill();
    g.beginFill(Palette::WHITE, 0.9 * (1 - t));
    g.drawCircle(CX, CY, r * 0.55);
    g.endFill();
}

void paintDust(rt::Graphics& g, int frame) {
    const double t = (frame - 1) / double(BreakArt::FRAMES - 1);
    const double alpha = 0.85 * (1 - t * t);
    const double spread = 4 + 8 * std::sqrt(t);
    g.lineStyle(1, 0x9c8f80, alpha);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + 0.4;
        const double r = (4.5 + (i % 2) * 1.5) * (0.7 + 0.6 * std::sqrt(t));
        g.beginFill(i % 2 ? 0xe9e0d2 : 0xd8ccbb, alpha);
        g.drawCircle(CX + std::cos(a) * spread, CY + 2 + std::sin(a) * spread * 0.6 - 3 * t, r);
        g.endFill();
    }
    g.lineStyle();
}

void paintChips(rt::Graphics& g, int frame) {
    const double t = frame - 1;
    const double alpha = frame < 9 ? 1.0 : 1.0 - (frame - 8) / 6.0;
    for (std::size_t i = 0; i < CHIPS.size(); ++i) {
        const Chip& c = CHIPS[i];
        const double a = c.angle * M_PI / 180;
        const double x = CX + std::cos(a) * c.speed * t;
        const double y = CY + std::sin(a) * c.speed * t + 0.22 * t * t;
        const double spin = a + t * (i % 2 ? 0.6 : -0.5);
        const double hw = c.size / 2, hh = c.size / 4;
        const double cs = std::cos(spin), sn = std::sin(spin);
        auto corner = [&](double u, double v) {
            return rt::Point{x + cs * u - sn * v, y + sn * u + cs * v};
        };
        const rt::Point p[4] = {corner(-hw, -hh), corner(hw, -hh * 0.6), corner(hw * 0.8, hh),
                                corner(-hw, hh)};
        g.lineStyle(1, Palette::outlineFor(c.colour), alpha);
        g.beginFill(c.colour, alpha);
        g.moveTo(p[3].x, p[3].y);
        for (const auto& q : p) g.lineTo(q.x, q.y);
        g.endFill();
    }
    g.lineStyle();
}

// The sparkles that go off with the sound: little four-pointed stars in a ring.
void paintSparkles(rt::Graphics& g, int age) {
    const double r = 7 + age * 2.6;
    const double alpha = 1 - age * 0.2;
    const std::array<Palette::Rgb, 3> colours{0xffd23f, 0xffffff, 0xff8fab};
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.3;
        const double x = CX + std::cos(a) * r, y = CY - 2 + std::sin(a) * r * 0.85;
        const double s = 2.6 - age * 0.35;
        Style::sparkle(g, x, y, s, colours[static_cast<std::size_t>(i) % colours.size()], alpha);
    }
}

std::shared_ptr<const rt::Timeline> timeline() {
    auto tl = std::make_shared<rt::Timeline>(BreakArt::FRAMES);
    for (int frame = 1; frame <= BreakArt::FRAMES; ++frame) {
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([frame](rt::Graphics& g) {
                                               Style::shadow(g, CX, 28, 11 - frame * 0.5, 2.5);
                                               paintDust(g, frame);
                                               if (frame <= 4) paintFlash(g, (frame - 1) / 4.0);
                                               paintChips(g, frame);
                                               if (frame >= BreakArt::SOUND_FRAME)
                                                   paintSparkles(g, frame - BreakArt::SOUND_FRAME);
                                           }),
                                           0));
    }
    tl->action(BreakArt::SOUND_FRAME, rt::Timeline::FrameAction::playSound(BreakArt::SOUND));
    return tl;
}

}  // namespace

void BreakArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
