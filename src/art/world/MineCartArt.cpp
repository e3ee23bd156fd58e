/*
 * Draws the mine cart once, pointing right, and registers a clip whose eight frames show that
 * drawing turned to each direction. The frame number is therefore the direction, and the clip
 * stays stopped until it is sent to another frame.
 */
#include "art/world/MineCartArt.h"

#include <array>
#include <memory>

#include "art/style/Palette.h"
#include "art/style/Sketch.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {
using P = Palette;
constexpr P::Rgb WOOD = 0x9c6b3c, IRON = 0x5c6470, ORE = 0xff6b35;
}  // namespace

void MineCartArt::paint(rt::Graphics& g) {
    // shadow, wheels on both sides, the tub with iron bands, a load of glowing ore
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawRoundRect(3, 5, 26, 23, 6);
    g.endFill();
    g.lineStyle(1.2, P::outlineFor(IRON), 1);
    g.beginFill(P::darker(IRON, 0.2));
    // The wheels are drawn before the tub, which covers y 4 to 26, so only their outer 2.5 px show
    // on each side.
    for (double x : {6.0, 19.0}) {
        g.drawRoundRect(x, 1.5, 6, 4, 2);
        g.drawRoundRect(x, 24.5, 6, 4, 2);
    }
    g.endFill();
    g.lineStyle(1.6, P::outlineFor(WOOD), 1);
    Sketch::verticalFill(g, 4, 26, P::lighter(WOOD, 0.2), P::darker(WOOD, 0.15));
    g.drawRoundRect(3, 4, 24, 22, 5);
    g.endFill();
    g.lineStyle(2, IRON, 1);
    for (double x : {8.0, 22.0}) g.moveTo(x, 4.5), g.lineTo(x, 25.5);
    g.lineStyle(1.2, P::outlineFor(ORE), 1);
    g.beginFill(ORE);
    for (const auto& [x, y, r] : std::array<std::array<double, 3>, 4>{
             {{11, 11, 3.2}, {17, 10, 2.8}, {14, 17, 3.4}, {19, 17, 2.5}}})
        g.drawCircle(x, y, r);
    g.endFill();
    g.lineStyle();
    g.beginFill(P::WHITE, 0.55);
    g.drawCircle(10.2, 10, 1);
    g.drawCircle(13.2, 16, 1.1);
    g.endFill();
    // the front: a bumper at the right edge shows the way it runs
    g.lineStyle(1.2, P::outlineFor(IRON), 1);
    g.beginFill(IRON);
    // The bumper starts at x = 26, 1 px inside the tub's edge at 27, so the two look joined.
    g.drawRoundRect(26, 9, 3, 12, 1.5);
    g.endFill();
}

void MineCartArt::registerSymbols() {
    SymbolKit::registerClip(NAME, [] {
        // degrees per frame, 1 to 8
        static constexpr std::array<double, FRAMES> turn = {0, -90, -45, -135, 135, 45, 90, 180};
        auto tl = std::make_shared<rt::Timeline>(FRAMES);
        const auto cart = SymbolKit::drawn(&MineCartArt::paint);
        // Frames count from 1 and the table from 0. Frame 3 reads turn[2], -45 degrees, which
        // points the cart right and up because y runs downwards. Turning about (15, 15), the
        // middle of the cell, keeps the cart in place.
        for (int f = 1; f <= FRAMES; ++f)
            tl->place(f, SymbolKit::placed("", cart, 0,
                                           SymbolKit::turnedAbout(
                                               turn[static_cast<std::size_t>(f - 1)], 15, 15)));
        // Playing on would spin the cart through all the directions.
        tl->action(1, rt::Timeline::FrameAction::stop());
        return std::shared_ptr<const rt::Timeline>(tl);
    });
}

}  // namespace art
