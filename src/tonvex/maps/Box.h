#pragma once
#include <memory>

#include "tonvex/AbstractObject.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

class MapMaster;

// The block of one cell: fixed wall, breakable box (isExist true), centre block or hidden
// blocker. Every kind blocks movement and the path search while it stands. A broken box plays
// its explosion and, when that ends, may drop an item under the level's caps.
class Box : public AbstractObject {
public:
    static constexpr const char* ART = "_brick2";
    static constexpr const char* MOTO = "MotoCycle";
    static constexpr const char* CAR = "CarProp";
    static constexpr const char* FROG = "HorseProp";

    // A bare block: not on the board and without art (the builder places it with addItem).
    explicit Box(const std::shared_ptr<Game>& game);
    ~Box() override;

    // A box on the cell: stored as the cell's block (its node blocked, its position the cell's),
    // its container in the block layer of its row, its art "_brick2" stopped at `frame`.
    static std::shared_ptr<Box> create(const std::shared_ptr<Game>& game, int frame, int x, int y);

    // Shows (true) or hides the art; a hidden box still blocks.
    void setVisible(bool visible);
    // Starts the break. Callers check isExist first and clear the cell (deleteItem) right after.
    void deleteBox();
    void dispose() override;

    // The builder records the cell; the cell read back is always the one of the position.
    using AbstractObject::xGrid;
    using AbstractObject::yGrid;
    void xGrid(int x) { _xGrid = x; }
    void yGrid(int y) { _yGrid = y; }

    int frame() const { return frame_; }
    bool breaking() const { return static_cast<bool>(expMc_); }

    // The ride kinds whose drops the level caps.
    static bool isCappedRide(const std::string& kind);

private:
    void addDisplayToLayer();
    void brickExplosion();
    // A drop on the cell under the level's caps; never a draw from an empty list.
    void dropProp(int x, int y);

    std::weak_ptr<MapMaster> mapMaster_;
    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<rt::MovieClip> expMc_;
    int frame_ = 0;
};

using BoxPtr = std::shared_ptr<Box>;

}  // namespace tonvex
