#pragma once
#include "tonvex/AbstractObject.h"

namespace tonvex {

// Base of the floor tiles, which lie in a cell's floor-tile slot: such a cell counts as blocked
// for random item placement but stays empty for walking, bombs and blasts. Every tile lies on
// the floor layer of row 0, so all tiles are drawn under everything on the board, unless a
// tile names another row.
class AbstractPlatForm : public AbstractObject {
public:
    static constexpr const char* DEFAULT_ART = "_brick";

    using AbstractObject::AbstractObject;

    // Registers the tile on the cell, puts its holder on the floor layer and makes its picture.
    // Run once, right after construction (the board needs the tile's shared owner).
    virtual void init(int x, int y);

protected:
    // The display row whose floor layer holds a tile of board row y.
    virtual int floorRow(int /*y*/) const { return 0; }
    virtual void addMap(int x, int y);
    virtual void setMc();
    // The picture as the tile's art, in its holder.
    void showArt(const rt::DisplayObjectPtr& art);
};

using AbstractPlatFormPtr = std::shared_ptr<AbstractPlatForm>;

}  // namespace tonvex
