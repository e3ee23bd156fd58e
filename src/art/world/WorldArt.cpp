/*
 * Registers the floor symbols with the art library: one background factory per world, and the
 * floor-piece clip whose frames are laid out by brickTimeline(). The animated pieces are clips of
 * their own, built by loop() and switchFlip() and placed on frames of that clip, so they move
 * while the outer clip stands still on the chosen frame. The pictures themselves come from
 * FloorPainter and FloorPiecePainter; this code only decides which frame shows which picture, and
 * at what phase.
 */
#include "art/world/WorldArt.h"

#include <cmath>
#include <numbers>

#include "art/style/SymbolKit.h"
#include "art/world/FloorPainter.h"
#include "art/world/FloorPiecePainter.h"
#include "art/world/WorldLook.h"
#include "runtime/display/Library.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace art {

void WorldArt::registerSymbols() {
    for (const WorldLook::Entry& w : WorldLook::all()) {
        // Each call of the factory makes a new sprite and shape, so two floors of one world share
        // no display objects.
        rt::Library::registerSymbol(WorldLook::backgroundName(w), [id = w.id] {
            auto sprite = rt::make<rt::Sprite>();
            auto floor = std::make_shared<rt::Shape>();
            FloorPainter::paint(floor->graphics(), id);
            sprite->addChild(floor);
            return sprite;
        });
    }
    SymbolKit::registerClip(BRICK, brickTimeline);
}

namespace {

// A looping clip of `frames` pictures, each drawn at its phase of the loop.
rt::ChildFactory loop(int frames, void (*paint)(rt::Graphics&, double)) {
    auto tl = std::make_shared<rt::Timeline>(frames);
    for (int f = 1; f <= frames; ++f) {
        // With 12 frames the phases run 0, 1/12 .. 11/12. Phase 1 is left out, since it would show
        // the start of the loop twice at the wrap; without the cast, integer division would give 0
        // on each frame.
        const double phase = static_cast<double>(f - 1) / frames;
        tl->place(
            f, SymbolKit::placed(
                   "", SymbolKit::drawn([paint, phase](rt::Graphics& g) { paint(g, phase); }), 0));
    }
    return SymbolKit::clipOf(tl);
}

// The switch's lever swinging over and back, resting on frame 1 until it is played again.
rt::ChildFactory switchFlip() {
    constexpr int FRAMES = 10;
    auto tl = std::make_shared<rt::Timeline>(FRAMES);
    for (int f = 1; f <= FRAMES; ++f) {
        // Frame 1 gives -1, frame 6 gives +1 and frame 10 about -0.81, so the wrap to frame 1
        // finishes the swing back.
        const double swing = -std::cos(2 * std::numbers::pi * (f - 1) / FRAMES);
        tl->place(f, SymbolKit::placed("", SymbolKit::drawn([swing](rt::Graphics& g) {
                                           FloorPiecePainter::slideSwitch(g, swing);
                                       }),
                                       0));
    }
    tl->action(1, rt::Timeline::FrameAction::stop());
    return SymbolKit::clipOf(tl);
}

}  // namespace

std::shared_ptr<const rt::Timeline> WorldArt::brickTimeline() {
    auto tl = std::make_shared<rt::Timeline>(BRICK_FRAMES);
    const auto plate = SymbolKit::placed("", SymbolKit::drawn(&FloorPainter::paintPlate), 0);
    const auto water = loop(WATER_FRAMES, &FloorPiecePainter::slideStraight);
    const auto corner = loop(WATER_FRAMES, &FloorPiecePainter::slideCorner);
    // the jump table's animation one level down, inside a holder clip
    auto holder = std::make_shared<rt::Timeline>(1);
    holder->place(1, SymbolKit::placed("", loop(WATER_FRAMES, &FloorPiecePainter::jumpTable), 0));
    const auto jump = SymbolKit::clipOf(holder);
    // The loop ends at BRICK_FRAMES, which equals BLACK_HOLE, so a piece on a later frame needs a
    // larger count. The ranges are tested in order and the first match wins: they must stay
    // disjoint.
    for (int f = 1; f <= BRICK_FRAMES; ++f) {
        if (f >= JUMP_TABLE_FIRST && f < JUMP_TABLE_FIRST + 4) {
            tl->place(f, SymbolKit::placed("", jump, 0));
        } else if (f >= WATER_SLIDE_FIRST && f < WATER_SLIDE_FIRST + 4) {
            tl->place(f, SymbolKit::placed("", water, 0));
        } else if (f >= WATER_SLIDE_FIRST + 4 && f < WATER_SLIDE_FIRST + 12) {
            tl->place(f, SymbolKit::placed("", corner, 0));
        } else if (f >= CHECK_POINT_FIRST && f < CHECK_POINT_FIRST + 5) {
            // Frame 97 gives owner -1, the base; frames 98 to 101 give robots 0 to 3.
            const int owner = f - CHECK_POINT_FIRST - 1;
            tl->place(f, SymbolKit::placed("", SymbolKit::drawn([owner](rt::Graphics& g) {
                                               FloorPiecePainter::checkPoint(g, owner);
                                           }),
                                           0));
        } else if (f == SWITCH) {
            tl->place(f, SymbolKit::placed("", switchFlip(), 0));
        } else if (f == BLACK_HOLE) {
            tl->place(f, SymbolKit::placed("", SymbolKit::drawn(&FloorPiecePainter::blackHole), 0));
        } else {
            tl->place(f, plate);
        }
    }
    // Keeps the clip from running through unrelated pieces; whoever uses it picks the frame.
    tl->action(1, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace art
