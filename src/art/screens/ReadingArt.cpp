/*
 * Builds the map-loading screen and the per-mode clips that the result screens use as well.
 * framesOf() turns a function of the mode index into a stopped four-frame clip, with mode m on
 * frame m + 1; pictures, titles and descriptions all go through it, so they agree on the
 * numbering. The clips start on frame 1 and are independent, so whoever shows a mode must move
 * them to the same frame. The fuse bar is the exception: barTimeline() draws its frames one by one
 * and its clip is left unstopped, so that it plays.
 */
#include "art/screens/ReadingArt.h"

#include <array>
#include <cmath>

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

// Indexed by mode, in the same order as DESCRIPTIONS and the cases of picture(). A further mode
// needs an entry in both arrays, a picture and a larger frame count in framesOf().
constexpr std::array<const char*, 4> TITLES = {"Arcade", "Kill", "Collect", "Painting"};
constexpr std::array<const char*, 4> DESCRIPTIONS = {
    "Knock out every computer robot to clear the level. A robot that is knocked out stays out.",
    "Knock out the others: the first to the set number of knock-outs wins. Robots come back.",
    "Coins appear on the board. The first robot to collect enough of them wins the level.",
    "Walk the board to paint its cells in your colour. The first to paint enough cells wins."};
// Frames of the bar at which a bomb bursts. A burst lasts five frames, so a cue should be no later
// than BAR_FRAMES - 4 = 86 to be seen in full; the last one here ends on frame 83.
constexpr int CUES[] = {14, 28, 42, 56, 71, 79};
constexpr double BAR_W = 460, BAR_H = 22;

// Three discs on one centre, painted from the largest to the smallest, because a later disc covers
// an earlier one. A radius of 10 gives discs of 10, 6.5 and 3.
void flame(rt::Graphics& g, double cx, double cy, double r) {
    Style::ball(g, cx, cy, r, 0xff6b35);
    Style::ball(g, cx, cy, r * 0.65, 0xffd166);
    Style::ball(g, cx, cy, r * 0.3, 0xffffff);
}

// The mode pictures, 140 x 110, drawn from the top-left.
void picture(rt::Graphics& g, int mode) {
    Style::block(g, 0, 0, 140, 110, 16, 0x27364a);
    switch (mode) {
        case 0: {  // a blast cross around a bomb
            // Two flames on either side of the centre, at x = 26, 48, 92 and 114 across and y =
            // 18, 38, 78 and 98 down. The centre is skipped, as the bomb goes there.
            for (int i = -2; i <= 2; ++i) {
                if (i == 0) continue;
                flame(g, 70 + i * 22, 58, 11);
                flame(g, 70, 58 + i * 20, 10);
            }
            ScreenArt::bomb(g, 70, 60, 16, false);
            break;
        }
        case 1: {  // a hammer
            Style::stroke(g, {{40, 88}, {92, 36}}, 10, 0xb07a43);
            Style::block(g, 76, 18, 44, 30, 6, 0x8d99ae);
            Style::ball(g, 42, 86, 7, 0x8d6e4a);
            break;
        }
        case 2: {  // a stack of coins
            // Drawn from the bottom coin at y = 84 up to the top one at y = 48, so a higher coin
            // overlaps the one below it.
            for (int i = 0; i < 4; ++i) Style::oval(g, 56, 84 - i * 12, 26, 9, 0xf4c430);
            Style::ball(g, 98, 54, 20, 0xf4c430);
            Style::ring(g, 98, 54, 13, 3, 0xd99a00);
            break;
        }
        default: {  // cells painted in the robots' colours
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 4; ++c) {
                    Style::block(g, 14 + c * 29, 14 + r * 28, 26, 25, 5,
                                 Palette::ROBOT[static_cast<std::size_t>((r * 4 + c) % 4)]);
                }
            }
            break;
        }
    }
}

// Calls make at once for modes 0 to 3, which keeps the array lookups of its callers in range. The
// frames use one child name and one depth, so the faces take turns in the same place.
std::shared_ptr<rt::MovieClip> framesOf(const std::function<rt::ChildFactory(int)>& make) {
    auto t = std::make_shared<rt::Timeline>(4);
    for (int f = 1; f <= 4; ++f) t->place(f, ScreenArt::at("face", make(f - 1), 1, 0, 0));
    auto clip = std::make_shared<rt::MovieClip>(t);
    clip->stop();
    return clip;
}

std::shared_ptr<const rt::Timeline> barTimeline() {
    auto t = std::make_shared<rt::Timeline>(ReadingArt::BAR_FRAMES);
    for (int f = 1; f <= ReadingArt::BAR_FRAMES; ++f) {
        // Position of the spark, from 0 on frame 1 to BAR_W on the last frame. Multiplying by
        // BAR_W first keeps the sum in floating point; dividing the two integers first would give
        // 0 until the last frame.
        const double burnt = BAR_W * (f - 1) / (ReadingArt::BAR_FRAMES - 1);
        t->place(f, ScreenArt::at(
                        "fuse", ScreenArt::drawing([burnt, f](rt::Graphics& g) {
                            Style::block(g, 0, 0, BAR_W, BAR_H, 11, 0x27364a);
                            // Near the start the strip would have a negative or tiny width: frame
                            // 1 gives -3. It first appears on frame 3, where burnt is about 10.3.
                            if (burnt > 8) Style::block(g, 3, 3, burnt - 3, BAR_H - 6, 8, 0xff8409);
                            // A bomb waits at every cue and bursts once the spark passes it.
                            for (int cue : CUES) {
                                // The same formula as burnt, with the cue in place of the frame,
                                // so the spark is exactly under the bomb on the cue frame. Cue 14
                                // gives 460 * 13 / 89, about 67.
                                const double x = BAR_W * (cue - 1) / (ReadingArt::BAR_FRAMES - 1);
                                if (f < cue) {
                                    ScreenArt::bomb(g, x, -16, 9, false);
                                } else if (f < cue + 5) {
                                    // Grows over five frames with radii 6, 8.5, 11, 13.5 and 16.
                                    // From cue + 5 on nothing is drawn and the place stays empty.
                                    flame(g, x, -16, 6 + (f - cue) * 2.5);
                                }
                            }
                            for (int i = 0; i < 6; ++i) {
                                // Six rays, 60 degrees apart. The frame term turns them by 0.4
                                // radians a frame, which makes the spark flicker as it moves.
                                const double a = i * M_PI / 3 + f * 0.4;
                                Style::stroke(
                                    g,
                                    {{burnt, BAR_H / 2},
                                     {burnt + std::cos(a) * 10, BAR_H / 2 + std::sin(a) * 10}},
                                    2, 0xffd166);
                            }
                            Style::ball(g, burnt, BAR_H / 2, 5, 0xfff3b0);
                        }),
                        1, 0, 0));
    }
    return t;
}

}  // namespace

rt::ChildFactory ReadingArt::modePictures() {
    return rt::ChildFactory(rt::ChildFactory::Fn([] {
        return framesOf(
            [](int m) { return ScreenArt::drawing([m](rt::Graphics& g) { picture(g, m); }); });
    }));
}

rt::ChildFactory ReadingArt::modeTitles(double size, unsigned colour, double width,
                                        rt::TextFormatAlign align) {
    // The arguments are captured by value, here and in the inner function, because the factory
    // runs after this call has returned.
    return rt::ChildFactory(rt::ChildFactory::Fn([=] {
        return framesOf([=](int m) {
            return ScreenArt::text(TITLES[static_cast<std::size_t>(m)], size, colour, width, true,
                                   align);
        });
    }));
}

void ReadingArt::registerSymbols() {
    // The frames are built once, here. The factory further down shares them and gives a new screen
    // its own clip, with its own play position.
    auto bar = barTimeline();
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(), 1, 0, 0));
    t->place(1, ScreenArt::at("panel", ScreenArt::panel(560, 190), 2, 70, 110));
    t->place(1, ScreenArt::at("loadingText", ScreenArt::title("Loading the level", 34), 3, 0, 40));
    t->place(1, ScreenArt::at("modeMc", modeTitles(30, 0x2e86ab, 360), 4, 250, 140));
    t->place(1, ScreenArt::at("mode_dec", rt::ChildFactory(rt::ChildFactory::Fn([] {
                                  return framesOf([](int m) {
                                      return ScreenArt::text(
                                          DESCRIPTIONS[static_cast<std::size_t>(m)], 15,
                                          ScreenArt::INK, 350, false, rt::TextFormatAlign::Left);
                                  });
                              })),
                              5, 250, 190));
    t->place(1, ScreenArt::at("modePaint", modePictures(), 6, 95, 150));
    t->place(1, ScreenArt::at("processBarMc", rt::ChildFactory(rt::ChildFactory::Fn([bar] {
                                  return std::make_shared<rt::MovieClip>(bar);
                              })),
                              7, (ScreenArt::WIDTH - BAR_W) / 2, 372));
    rt::Library::registerSymbol("UI_reading", [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace art
