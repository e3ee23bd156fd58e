#pragma once
#include <optional>

#include "art/items/ItemPictogram.h"

namespace art {

// "prop": one frame per item icon (frame 1 the extra bomb ... 43 the dragon; see kindOn). The
// first child of an icon's frame, "icon", is the icon's animation: a tile with a rim coloured
// by the item's family and the item's picture on it, gently bobbing (the coin spins) while a
// glint twinkles on the rim. Its odd frames make a loop of LOOP_POSES poses and its last frame
// repeats the first, since only odd frames are captured and forward play skips the last one.
//
// The animation's children are sprites whose shapes the code rescales by 36/30 before it
// captures the odd frames into bitmaps drawn 6 px lower and shows them at 30/32 with their
// top-left at (-3, -10) of the cell. So every shape is drawn about the sprites' common origin
// ICON_X, ICON_Y, which that chain maps onto the cell's centre.
class ItemIconArt {
public:
    static constexpr const char* NAME = "prop";
    static constexpr int FRAMES = 43;
    static constexpr int LOOP_POSES = 8;
    static constexpr int ICON_FRAMES = 2 * LOOP_POSES + 1;
    static constexpr double ICON_X = 18.2;
    static constexpr double ICON_Y = 19.67;

    // The item shown on a frame of "prop", if any.
    static std::optional<ItemPictogram::Kind> kindOn(int frame);
    static void registerSymbols();
};

}  // namespace art
