#pragma once
#include <memory>

namespace rt {
class DisplayObject;
}

namespace art {

// "aimMC": the marker of a target cell (a grenade's landing cell, a computer player's goal in
// debug builds). One cell, registered at its top-left corner: a reticle ring with four ticks
// and a centre dot, and brackets in the cell's corners. Its users tint and glow it.
class AimMarker {
public:
    static constexpr const char* NAME = "aimMC";
    static constexpr double CELL = 30;

    static std::shared_ptr<rt::DisplayObject> make();
};

}  // namespace art
