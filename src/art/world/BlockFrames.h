#pragma once
#include "runtime/display/ChildFactory.h"

namespace rt {
class Timeline;
}

namespace art {

// The world pictures of the block clip "_brick2": every wall variant and centre block of the
// six worlds and the court's four conveyors (frames 61 "_Left", 62 "_Up", 63 "_Right",
// 64 "_Down", their belts running). The breakable boxes of the same clip are drawn elsewhere.
class BlockFrames {
public:
    // The picture shown on `frame`, or an empty factory when the frame is not one of these.
    static rt::ChildFactory art(int frame);
    // Places every one of these pictures on its frame of the block clip's timeline.
    static void placeInto(rt::Timeline& timeline, int depth = 0);
};

}  // namespace art
