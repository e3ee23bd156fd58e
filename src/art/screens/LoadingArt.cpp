/*
 * Builds the loading screen and registers it as a symbol whose progress bar is a stopped clip with
 * a frame for each per cent. Whoever shows the screen moves the bar by choosing its frame; nothing
 * here advances it.
 */
#include "art/screens/LoadingArt.h"

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

constexpr Palette::Rgb FILL = 0xff8409;

std::shared_ptr<rt::MovieClip> makeBar() {
    auto t = std::make_shared<rt::Timeline>(100);
    // The track is the same on all 100 frames, so one span holds it, while the fill above it is
    // placed frame by frame.
    t->placeSpan(1, 100,
                 ScreenArt::at("track", ScreenArt::drawing([](rt::Graphics& g) {
                                   Style::block(g, 0, 0, LoadingArt::BAR_W, LoadingArt::BAR_H, 13,
                                                0x27364a);
                               }),
                               1, 0, 0));
    for (int f = 1; f <= 100; ++f) {
        // The fill keeps 4 px clear on each side of the track, so it grows to 392 and not 400:
        // frame 50 gives 196.
        const double w = (LoadingArt::BAR_W - 8) * f / 100.0;
        t->place(f, ScreenArt::at("fill", ScreenArt::drawing([w](rt::Graphics& g) {
                                      // Leaves the bar empty on frame 1, where the width is 3.92;
                                      // frame 2 gives 7.84 and is drawn.
                                      if (w >= 4)
                                          Style::block(g, 0, 0, w, LoadingArt::BAR_H - 8, 9, FILL);
                                  }),
                                  2, 4, 4));
    }
    auto clip = std::make_shared<rt::MovieClip>(t);
    clip->stop();
    return clip;
}

}  // namespace

void LoadingArt::registerSymbols() {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(), 1, 0, 0));
    t->place(1, ScreenArt::at("titleText", ScreenArt::title("TONVEX", 76), 2, 0, 130));
    t->place(1, ScreenArt::at("bomb", ScreenArt::drawing([](rt::Graphics& g) {
                                  ScreenArt::bomb(g, 0, 0, 34);
                              }),
                              3, 350, 265));
    // makeBar runs on each call of the factory, so a new screen gets a bar with a timeline of its
    // own, standing on frame 1.
    t->place(1, ScreenArt::at("processBarMc",
                              rt::ChildFactory(rt::ChildFactory::Fn([] { return makeBar(); })), 4,
                              BAR_X, BAR_Y));
    t->place(1, ScreenArt::at("caption",
                              ScreenArt::text("Getting the board ready", 16, ScreenArt::INK,
                                              ScreenArt::WIDTH, true),
                              5, 0, BAR_Y + BAR_H + 14));
    rt::Library::registerSymbol("UI_loading", [t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        return clip;
    });
}

}  // namespace art
