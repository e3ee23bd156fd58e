/*
 * Builds one table that leads from a frame number of the block clip to the factory drawing that
 * frame, and serves it either one frame at a time or placed whole onto a timeline. The table is
 * filled on first use and then kept, indexed by the frame number itself. Slots without a picture
 * stay empty factories, and both public calls rely on that to tell them apart.
 */
#include "art/world/BlockFrames.h"

#include <memory>
#include <vector>

#include "art/style/SymbolKit.h"
#include "art/world/ConveyorPainter.h"
#include "art/world/WallPainter.h"
#include "art/world/WorldLook.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {

// The belt of one direction: the right-running loop turned about the cell's middle.
rt::ChildFactory conveyor(int turn) {
    // Made on the first call only, so the four directions share one timeline.
    static const auto loop = [] {
        auto tl = std::make_shared<rt::Timeline>(ConveyorPainter::PHASES);
        const rt::ChildFactory phases[ConveyorPainter::PHASES] = {
            SymbolKit::drawn([](rt::Graphics& g) { ConveyorPainter::paint(g, 0); }),
            SymbolKit::drawn([](rt::Graphics& g) { ConveyorPainter::paint(g, 1); }),
            SymbolKit::drawn([](rt::Graphics& g) { ConveyorPainter::paint(g, 2); }),
            SymbolKit::drawn([](rt::Graphics& g) { ConveyorPainter::paint(g, 3); }),
            SymbolKit::drawn([](rt::Graphics& g) { ConveyorPainter::paint(g, 4); })};
        for (int f = 1; f <= ConveyorPainter::PHASES; ++f)
            tl->place(f, SymbolKit::placed("", phases[f - 1], 0));
        return std::shared_ptr<const rt::Timeline>(tl);
    }();
    const rt::ChildFactory belt = SymbolKit::clipOf(loop);
    // a holder carries the turn, so the belt clip itself stays at the origin
    return rt::ChildFactory([belt, turn] {
        auto holder = rt::make<rt::Sprite>();
        auto clip = belt.create();
        // Turning about the clip's origin moves the cell's middle, so the clip is shifted until
        // (15, 15) lands on itself again. At 180 the middle goes to (-15, -15), which puts the
        // clip at (30, 30).
        const rt::Point corner = rt::Matrix::fromTransform(0, 0, 1, 1, turn).apply({15, 15});
        clip->setRotation(turn);
        clip->setX(15 - corner.x);
        clip->setY(15 - corner.y);
        holder->addChild(clip);
        return holder;
    });
}

std::vector<rt::ChildFactory> buildTable() {
    // One slot more than there are frames, since frames count from 1 and slot 0 stays empty.
    std::vector<rt::ChildFactory> table(WorldLook::BLOCK_FRAMES + 1);
    for (const WorldLook::Entry& w : WorldLook::all()) {
        // Variant 1 falls on beginNum itself, hence the - 1; id and v are captured by value
        // because the drawing can run after this loop has ended.
        for (int v = 1; v <= w.walls; ++v)
            table[w.beginNum + v - 1] = SymbolKit::drawn(
                [id = w.id, v](rt::Graphics& g) { WallPainter::paintWall(g, id, v); });
        table[WorldLook::centreFrame(w)] =
            SymbolKit::drawn([id = w.id](rt::Graphics& g) { WallPainter::paintCentre(g, id); });
    }
    const int turns[4] = {180, 270, 0, 90};  // "_Left", "_Up", "_Right", "_Down"
    for (int i = 0; i < 4; ++i) table[WorldLook::CONVEYOR_FIRST + i] = conveyor(turns[i]);
    return table;
}

const std::vector<rt::ChildFactory>& table() {
    static const std::vector<rt::ChildFactory> t = buildTable();
    return t;
}

}  // namespace

rt::ChildFactory BlockFrames::art(int frame) {
    if (frame < 1 || frame >= int(table().size())) return {};
    return table()[std::size_t(frame)];
}

void BlockFrames::placeInto(rt::Timeline& timeline, int depth) {
    for (int f = 1; f < int(table().size()); ++f)
        if (const rt::ChildFactory& a = table()[std::size_t(f)])
            timeline.place(f, SymbolKit::placed("", a, depth));
}

}  // namespace art
