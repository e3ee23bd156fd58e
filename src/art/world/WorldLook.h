#pragma once
#include <array>
#include <string>

#include "art/blocks/BlockArt.h"
#include "art/style/Palette.h"

namespace art {

// The six worlds as their art sees them: the name that the background and layout symbols
// carry, the colours, and where the world's pictures sit in the block clip "_brick2".
class WorldLook {
public:
    using Id = BlockArt::World;

    struct Entry {
        Id id;
        const char* name;  // as in "BackGround_<name>" and "<name>Stage1"
        int beginNum;      // first frame of the world's range in "_brick2"
        int walls;         // wall variants: frames beginNum .. beginNum + walls - 1
        int boxes;         // breakable boxes: the frames after the walls
        Palette::World colours;
    };

    static constexpr int FRAMES_PER_WORLD = BlockArt::FRAMES_PER_WORLD;
    static constexpr int BLOCK_FRAMES = BlockArt::FRAMES;
    // Conveyor frames of "_brick2", in the order "_Left", "_Up", "_Right", "_Down".
    static constexpr int CONVEYOR_FIRST = BlockArt::CONVEYOR_FIRST;

    // In the order of Id.
    static const std::array<Entry, 6>& all();
    static const Entry& of(Id id);
    static int centreFrame(const Entry& world) { return world.beginNum + FRAMES_PER_WORLD - 1; }
    static std::string backgroundName(const Entry& world) {
        return std::string("BackGround_") + world.name;
    }
};

}  // namespace art
