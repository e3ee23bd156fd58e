/*
 * Builds a one-frame clip with three named children and registers it in the library. The timeline
 * is put together once, at registration, and each clip the factory makes later is created from
 * that same timeline.
 */
#include "art/screens/VeltoLogoArt.h"

#include <memory>

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace art {

namespace {

constexpr double kW = 150;
constexpr double kH = 40;

rt::ChildFactory badge() {
    const auto ring = ScreenArt::drawing([](rt::Graphics& g) {
        Style::pill(g, 0, 0, kW, kH, 0x7b5ea7, Style::ButtonState::Up);
        Style::ball(g, 20, 20, 13, 0xffd166);
        Style::stroke(g, {{13, 13}, {20, 28}, {27, 13}}, 3, 0x7b5ea7);
    });
    const auto word =
        ScreenArt::text("velto games", 16, 0xffffff, 110, true, rt::TextFormatAlign::Left);
    // The captures are by value because this runs long after the locals of badge() are gone; each
    // call makes a new sprite.
    return rt::ChildFactory(rt::ChildFactory::Fn([ring, word] {
        auto art = std::make_shared<rt::Sprite>();
        art->addChild(ring.create());
        auto label = word.create();
        // The ball is centred at 20 with radius 13 and so ends at 33, which leaves 5 units before
        // the word.
        label->setX(38);
        label->setY(10);
        art->addChild(label);
        return art;
    }));
}

rt::ChildFactory box(double w, double h) {
    return ScreenArt::drawing([w, h](rt::Graphics& g) {
        g.beginFill(0x336699, 0.2);
        g.drawRect(0, 0, w, h);
        g.endFill();
    });
}

}  // namespace

void VeltoLogoArt::registerSymbols() {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("art", badge(), 1, 0, 0));
    t->place(1, ScreenArt::at("displayArea_mc", box(200, 50), 2, 0, 0));
    auto wh = box(kW, kH);
    // A zero alpha multiplier hides the box while it keeps its 150 by 40 extent.
    rt::ColorTransform clear;
    clear.alphaMultiplier = 0;
    t->place(1, {"wh", wh, 3, {}, clear});
    rt::Library::registerSymbol("ArtVeltoLogoMc", [t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        clip->stop();
        return clip;
    });
}

}  // namespace art
