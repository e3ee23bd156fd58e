/*
 * Stores a board object's position in its container alone: the position methods add or take off
 * the board origin, and the cell methods work from them, so there is no second copy to keep in
 * step. Container access for positions goes through one check that throws once dispose has dropped
 * the container.
 */
#include "tonvex/AbstractObject.h"

#include <cmath>
#include <stdexcept>

#include "runtime/display/DisplayObjectContainer.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/Tool.h"

namespace tonvex {

// The board is taken from the run here and not looked up again, so the run needs its map before
// its objects are built. A null run leaves both back-references empty.
AbstractObject::AbstractObject(const std::shared_ptr<Game>& game)
    : game_(game), map_(game ? game->map : nullptr), container_(std::make_shared<rt::Sprite>()) {
    container_->setX(TonvexConst::EXCURSION_X);
    container_->setY(TonvexConst::EXCURSION_Y);
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    Tool::setCacheAsBitmap(*container_);
}

AbstractObject::~AbstractObject() = default;

rt::Sprite& AbstractObject::requireContainer() const {
    if (!container_) throw std::runtime_error("board object used after dispose");
    return *container_;
}

void AbstractObject::xPos(double v) {
    requireContainer().setX(v + TonvexConst::EXCURSION_X);
}

double AbstractObject::xPos() const {
    return requireContainer().x() - TonvexConst::EXCURSION_X;
}

void AbstractObject::yPos(double v) {
    requireContainer().setY(v + TonvexConst::EXCURSION_Y);
}

double AbstractObject::yPos() const {
    return requireContainer().y() - TonvexConst::EXCURSION_Y;
}

// Half the item's width is added to test its centre: with width 30, x 44 gives 59 / 30, column 1,
// and x 45 gives column 2. Flooring keeps positions left of the board negative: -20 gives -1,
// where a plain cast would give 0.
int AbstractObject::xGrid() const {
    return static_cast<int>(std::floor((xPos() + itemWid / 2.0) / TonvexConst::GRID_WIDTH));
}

int AbstractObject::yGrid() const {
    return static_cast<int>(std::floor((yPos() + itemHei / 2.0) / TonvexConst::GRID_WIDTH));
}

void AbstractObject::toFloorLayer(int row) {
    auto run = game();
    auto layers = run ? run->getDisArr(row) : nullptr;
    if (!layers || layers->numChildren() == 0) return;
    // If the first child is not a Sprite, the cast yields null, the remembered layer is cleared
    // and the container stays where it was.
    mainContainer(std::dynamic_pointer_cast<rt::Sprite>(layers->getChildAt(0)));
    if (mainContainer() && container()) mainContainer()->addChild(container());
}

void AbstractObject::dispose() {
    if (mc_) {
        if (auto* parent = mc_->parent()) parent->removeChild(mc_.get());
        mc_.reset();
    }
    if (container_) {
        if (auto* parent = container_->parent()) parent->removeChild(container_.get());
        container_.reset();
    }
    aspect_ = {};
    transSpeed_ = {};
}

}  // namespace tonvex
