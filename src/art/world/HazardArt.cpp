/*
 * Builds the hazards' clips by wrapping plain drawing functions in timelines and handing the
 * builders to SymbolKit under their library names. Each builder places drawings on its frames at
 * fixed depths and returns the timeline as read-only shared data. The animated ones place one
 * drawing per frame, whose lambda carries its own frame number, so the painter is told which
 * picture to draw. The plant goes one level deeper: its single frame holds a sprite with four
 * separate flower clips.
 */
#include "art/world/HazardArt.h"

#include <array>
#include <memory>
#include <string>

#include "art/style/SymbolKit.h"
#include "art/world/CourtPainter.h"
#include "art/world/LavaVentPainter.h"
#include "art/world/PlantPainter.h"
#include "art/world/QuickSandPainter.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {

using Action = rt::Timeline::FrameAction;

// One basket drawing serves all four sides, turned in quarter turns about the middle of the block.
// The podium lies at depth 0 and the baskets take depths 1 to 4 above it.
std::shared_ptr<const rt::Timeline> court() {
    auto tl = std::make_shared<rt::Timeline>(1);
    tl->place(1, SymbolKit::placed("", SymbolKit::drawn(&CourtPainter::paintPodium), 0));
    const rt::ChildFactory basket = SymbolKit::drawn(&CourtPainter::paintBasket);
    const double mid = CourtPainter::BLOCK / 2;
    int depth = 1;
    for (double turn : {0.0, 90.0, 180.0, 270.0})
        tl->place(1,
                  SymbolKit::placed("", basket, depth++, SymbolKit::turnedAbout(turn, mid, mid)));
    return tl;
}

std::shared_ptr<const rt::Timeline> lavaVent() {
    auto tl = std::make_shared<rt::Timeline>(LavaVentPainter::TOTAL);
    for (int f = 1; f <= LavaVentPainter::TOTAL; ++f)
        tl->place(
            f,
            SymbolKit::placed(
                "", SymbolKit::drawn([f](rt::Graphics& g) { LavaVentPainter::paint(g, f); }), 0));
    // Without this stop the clip would run into the eruption by itself instead of waiting on frame
    // 1 to be stepped.
    tl->action(1, Action::stop());
    return tl;
}

std::shared_ptr<const rt::Timeline> flower() {
    auto tl = std::make_shared<rt::Timeline>(PlantPainter::FRAMES);
    for (int f = 1; f <= PlantPainter::FRAMES; ++f)
        tl->place(f, SymbolKit::placed("", SymbolKit::drawn([f](rt::Graphics& g) {
                                           PlantPainter::paintFlower(g, f);
                                       }),
                                       0));
    tl->action(1, Action::stop());
    return tl;
}

// "flowerMc": the four flowers, each on the middle of its side of the bed, pointing out.
rt::ChildFactory flowers() {
    // Made on the first call and kept, so later holders reuse the same flower factory; the lambda
    // below needs no capture because this is static.
    static const rt::ChildFactory one = SymbolKit::clipOf(flower());
    return rt::ChildFactory([] {
        auto holder = rt::make<rt::Sprite>();
        const double b = PlantPainter::BED, mid = b / 2;
        struct Side {
            const char* name;
            double x, y, turn, flip;
        };
        // The flower is drawn pointing along +x. As y runs downwards, a turn of -90 points it up
        // and 90 points it down. The left one is mirrored by a scale of -1 rather than turned by
        // 180, which keeps its highlights on the upper side.
        const std::array<Side, 4> sides{{{"leftMc", 0, mid, 0, -1},
                                         {"upMc", mid, 0, -90, 1},
                                         {"rightMc", b, mid, 0, 1},
                                         {"downMc", mid, b, 90, 1}}};
        for (const Side& s : sides) {
            auto clip = std::static_pointer_cast<rt::MovieClip>(one.create());
            clip->setName(s.name);
            clip->setX(s.x);
            clip->setY(s.y);
            clip->setRotation(s.turn);
            clip->setScaleX(s.flip);
            holder->addChild(clip);
        }
        return holder;
    });
}

std::shared_ptr<const rt::Timeline> plant() {
    auto tl = std::make_shared<rt::Timeline>(1);
    tl->place(1, SymbolKit::placed("", SymbolKit::drawn(&PlantPainter::paintBed), 0));
    tl->place(1, SymbolKit::placed("flowerMc", flowers(), 1));
    return tl;
}

// Frames count from 1 but the painter's phases from 0, so frame 1 draws phase 0. No stop is
// placed, so the swirl keeps looping.
std::shared_ptr<const rt::Timeline> quickSand(int colour) {
    auto tl = std::make_shared<rt::Timeline>(QuickSandPainter::PHASES);
    for (int f = 1; f <= QuickSandPainter::PHASES; ++f)
        tl->place(f, SymbolKit::placed("", SymbolKit::drawn([colour, f](rt::Graphics& g) {
                                           QuickSandPainter::paint(g, colour, f - 1);
                                       }),
                                       0));
    return tl;
}

}  // namespace

void HazardArt::registerSymbols() {
    SymbolKit::registerClip("Art_Basketball", court);
    SymbolKit::registerClip("Art_LavaOrgan", lavaVent);
    SymbolKit::registerClip("Art_Piranha", plant);
    SymbolKit::registerClip("Art_QuickSand1", [] { return quickSand(1); });
    SymbolKit::registerClip("Art_QuickSand2", [] { return quickSand(2); });
}

}  // namespace art
