#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/system/Object.h"

namespace rt {
class DisplayObjectContainer;
}

namespace tonvex {

class AbstractObject;
class CheckPoint;
class Game;
class MapMaster;
class SlideSwitch;

// Base of the layout readers. A layout is a symbol holding "editorGridMc", whose cell sprites
// "grad_<x>_<y>" each carry a marker: the instance name of their topmost child. Reading turns
// the markers into the builder's per-cell chances and makes the world's hazards on the spot, in
// scan order (x from 0 to 16, within each x y from 0 to 14).
class AbstractMapData : public rt::Object {
public:
    using Layout = std::function<void()>;

    AbstractMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run,
                    std::array<std::string, 3> layoutSymbols);
    ~AbstractMapData() override;

    // One of the three layout functions, each with chance 1/3; every read draws anew.
    Layout data();
    const std::vector<Layout>& layouts() const { return layouts_; }

    // Reads a layout symbol: the builder's values and the hazards of every cell.
    void readLayout(const std::string& symbol);
    // The symbol read last; empty before the first read.
    const std::string& layoutSymbol() const { return layoutSymbol_; }

    // The hazards made while reading, kept for the level.
    const std::vector<std::shared_ptr<AbstractObject>>& hazards() const { return hazards_; }
    void dispose();

protected:
    // The random wall variant W of one read.
    virtual int drawWallVariant() = 0;
    // A visible centre block unless the world makes something of its own there.
    virtual void centerProp(int x, int y);
    // The world's own markers; false when the marker is not one of them.
    virtual bool ownMarker(int x, int y, const std::string& marker);

    // A marker's second part: the text after the first "_" up to the next one.
    static std::string secondPart(const std::string& marker);
    void keep(std::shared_ptr<AbstractObject> hazard) { hazards_.push_back(std::move(hazard)); }
    std::shared_ptr<MapMaster> builder() const { return builder_.lock(); }
    std::shared_ptr<Game> run() const { return run_.lock(); }

private:
    void readMarker(int x, int y, const std::string& marker, int wallVariant);
    // The water-park tiles, in every world: "waterSlide_<art>_<direction>_<group>" (a slide of
    // that art number flowing "left", "up", "right" or "down", turned by the switches of its
    // group), "slideSwitch_<group>", "blackHole" and "jumpTable_<direction>". False for any
    // other marker.
    bool waterPark(int x, int y, const std::string& marker);
    // The slides of the read, each listening to every switch of its group wherever it lies.
    void buildSlides();
    // The race course, in every world: "rail_<order>_<kind>" (a rail piece of that kind; a cart
    // visits the pieces by order, round and round), "rail_0_<kind>_tramcar" (the first piece,
    // on which a mine cart starts) and "checkPoint_<order>" (a gate: a base check point with
    // one check point per racer, shown one gate at a time by order, the last leading back to
    // the first). False for any other marker.
    bool raceCourse(int x, int y, const std::string& marker);
    // The rails in order, then the cart, then the gates of the read.
    void buildCourse();

    struct PendingSlide {
        int x, y, art;
        std::string direction, group;
    };
    std::vector<PendingSlide> slides_;
    std::vector<std::pair<std::string, std::shared_ptr<SlideSwitch>>> switches_;
    struct PendingPiece {
        int order, x, y, kind;
    };
    std::vector<PendingPiece> rails_;
    std::vector<PendingPiece> gates_;
    bool cart_ = false;
    // The racers' check points: each chain is a loop, undone at dispose.
    std::vector<std::shared_ptr<CheckPoint>> racers_;

    std::weak_ptr<MapMaster> builder_;
    std::weak_ptr<Game> run_;
    std::vector<Layout> layouts_;
    std::string layoutSymbol_;
    std::vector<std::shared_ptr<AbstractObject>> hazards_;
};

}  // namespace tonvex
