/*
 * Maps a frame number to a world, a kind and a variant, and builds the block clip's timeline from
 * that. Registration hands over the timeline function, which asks pictureOn() about each frame and
 * places either a BoxPainter drawing or the art BlockFrames gives for that frame number. The
 * ranges() table decides the split except for the conveyors, so its box counts must agree with the
 * variants BoxPainter draws.
 */
#include "art/blocks/BlockArt.h"

#include <array>

#include "art/blocks/BoxPainter.h"
#include "art/style/SymbolKit.h"
#include "art/world/BlockFrames.h"

namespace art {

const std::array<BlockArt::Range, 6>& BlockArt::ranges() {
    static const std::array<Range, 6> r{{{World::Mysterious, 1, 4, 5},
                                         {World::Wedding, 25, 4, 4},
                                         {World::Basketball, 49, 5, 4},
                                         {World::Cavern, 73, 4, 5},
                                         {World::Egypt, 97, 4, 4},
                                         {World::Restaurant, 121, 4, 3}}};
    return r;
}

const Palette::World& BlockArt::paletteOf(World world) {
    switch (world) {
        case World::Mysterious:
            return Palette::MYSTERIOUS;
        case World::Wedding:
            return Palette::WEDDING;
        case World::Basketball:
            return Palette::BASKETBALL;
        case World::Cavern:
            return Palette::CAVERN;
        case World::Egypt:
            return Palette::EGYPT;
        case World::Restaurant:
            return Palette::RESTAURANT;
    }
    // Reached only by a value outside the enum; with no default above, compilers can warn when a
    // new world lacks a case.
    return Palette::MYSTERIOUS;
}

BlockArt::Picture BlockArt::pictureOn(int frame) {
    using Kind = Picture::Kind;
    // Tested before the table because frames 61 to 64 lie inside the basketball range, where
    // offsets 12 to 15 would come out as Empty.
    if (frame >= CONVEYOR_FIRST && frame < CONVEYOR_FIRST + 4)
        return {Kind::Conveyor, World::Basketball, frame - CONVEYOR_FIRST};
    for (const Range& r : ranges()) {
        // Offset within the world's 24 frames. Frame 55 less 49 gives 6; past the 5 walls, that is
        // basketball box variant 1.
        const int i = frame - r.beginNum;
        if (i < 0 || i >= FRAMES_PER_WORLD) continue;
        if (i < r.walls) return {Kind::Wall, r.world, i};
        if (i < r.walls + r.boxes) return {Kind::Box, r.world, i - r.walls};
        if (i == FRAMES_PER_WORLD - 1) return {Kind::Centre, r.world, 0};
        return {Kind::Empty, r.world, 0};
    }
    // Frames below 1 or above 144 match no range and give the default, an Empty picture.
    return {};
}

namespace {

std::shared_ptr<const rt::Timeline> timeline() {
    using Kind = BlockArt::Picture::Kind;
    auto tl = std::make_shared<rt::Timeline>(BlockArt::FRAMES);
    for (int frame = 1; frame <= BlockArt::FRAMES; ++frame) {
        const BlockArt::Picture p = BlockArt::pictureOn(frame);
        switch (p.kind) {
            case Kind::Box:
                // The lambda copies p, a local of this loop pass, so the drawing does not depend
                // on when it is run.
                tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([p](rt::Graphics& g) {
                                                       BoxPainter::paint(g, p.world, p.variant);
                                                   }),
                                                   0));
                break;
            case Kind::Conveyor:
                // the frame carries the direction it runs, as the conveyor tile names it
                tl->label(frame, std::array{"_Left", "_Up", "_Right", "_Down"}[p.variant]);
                [[fallthrough]];
            case Kind::Wall:
            case Kind::Centre:
                tl->place(frame, SymbolKit::placed("", BlockFrames::art(frame), 0));
                break;
            case Kind::Empty:
                break;
        }
    }
    // Stops the clip on its first frame, so that an instance does not run through all the block
    // pictures.
    tl->action(1, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace

void BlockArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
