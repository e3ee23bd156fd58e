/*
 * Takes an item from its creation by class name to its removal from the board. init claims the
 * cell, places the container in its row and shows the icon, which a frame script then swaps for a
 * cached bitmap version. An item leaves in one of two ways: eatProp clears cell and display
 * together, while deleProp clears the cell at once and leaves the container up until
 * brickExplosion sees the clip's last frame. Both send "eat" after the cell's entry has been given
 * up.
 */
#include "tonvex/items/AbstractItem.h"

#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/items/ItemRegistry.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/PixelClip.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

namespace {
constexpr double ICON_SCALE = 36.0 / 30.0;

// Position grows with size, so the parts keep their arrangement: a part at x 10 with scale 1 goes
// to x 12 with scale 1.2.
void scaleIconChild(rt::DisplayObject& o) {
    o.setScaleX(o.scaleX() * ICON_SCALE);
    o.setScaleY(o.scaleY() * ICON_SCALE);
    o.setX(o.x() * ICON_SCALE);
    o.setY(o.y() * ICON_SCALE);
}
}  // namespace

AbstractItem::~AbstractItem() = default;

std::shared_ptr<AbstractItem> AbstractItem::create(const std::string& kind,
                                                   const std::shared_ptr<Game>& game, int x,
                                                   int y) {
    // Must come before the lookup. Repeating it for each item is harmless, as names already
    // registered are skipped.
    ItemRegistry::registerAll();
    auto item = rt::ClassRegistry::createAs<AbstractItem, std::shared_ptr<Game>, int, int>(
        kind, game, x, y);
    if (!item) {
        rt::Log::write("no item class " + kind);
        return nullptr;
    }
    item->kind(kind);
    return item;
}

// setNum and _matrix must come before setProp, which shows frame _propNum and whose frame script
// hands both to the capture. The item must already be owned by a shared_ptr, because resetMap and
// setProp use strongRef, so a constructor cannot call this.
void AbstractItem::init(int x, int y) {
    resetMap(x, y);
    xPos(x * TonvexConst::GRID_WIDTH);
    yPos(y * TonvexConst::GRID_WIDTH);
    resetDisplay();
    setNum();
    isExist = true;
    _matrix = rt::Matrix(1, 0, 0, 1, 0, 6);
    setProp();
}

void AbstractItem::resetMap(int x, int y) {
    auto board = map();
    if (!board) return;
    // The test against `this` keeps an item that already holds the cell from removing its own
    // display.
    if (auto before = board->getProp(x, y); before && before.get() != this) {
        before->deleDisplay();
        board->deleProp(x, y);
    }
    board->addProp(x, y, std::static_pointer_cast<AbstractItem>(strongRef()));
}

void AbstractItem::deleDisplay() {
    if (!container()) return;
    if (auto* parent = container()->parent()) parent->removeChild(container().get());
}

void AbstractItem::resetDisplay() {
    auto run = game();
    auto row = run && container() ? run->getDisArr(yGrid()) : nullptr;
    if (!row) return;
    mainContainer(row);
    if (container()->parent() != row.get()) row->addChild(container());
}

void AbstractItem::setProp() {
    if (!container()) return;
    propMc_ = SafeAttach::clip(ICON_ART);
    container()->addChild(propMc_);
    std::weak_ptr<AbstractItem> weak = std::static_pointer_cast<AbstractItem>(strongRef());
    // The script holds the item weakly, since the item owns the clip. It is added before
    // gotoAndStop so that it is in place when the frame is reached.
    propMc_->addFrameScript(_propNum, [weak] {
        if (auto self = weak.lock()) self->captureIcon();
    });
    propMc_->gotoAndStop(_propNum);
}

// The frame's first child is the icon's animation: scaled up, captured once per icon frame into
// the shared bitmap cache and shown from there; the vector clip then goes.
void AbstractItem::captureIcon() {
    // An existing _pixelClip ends a repeated run. A frame with no child, or whose first child is
    // no container, keeps the vector clip on display.
    if (!propMc_ || _pixelClip || propMc_->numChildren() == 0) return;
    auto animation = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(propMc_->getChildAt(0));
    if (!animation) return;
    for (int i = 0; i < animation->numChildren(); ++i) {
        const auto& child = animation->getChildAt(i);
        // A container's children are scaled in its place, so the factor is applied once on each
        // branch.
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
            for (int j = 0; j < inner->numChildren(); ++j) scaleIconChild(*inner->getChildAt(j));
        } else {
            scaleIconChild(*child);
        }
    }
    _pixelClip = std::make_shared<PixelClip>(container(), *animation, std::to_string(_propNum), 0,
                                             30.0 / 32, 30.0 / 32, _matrix, 10, 20, 2, 0);
    // This runs from the clip's own frame script, so a local reference keeps the clip alive while
    // the member and the display let go of it.
    auto gone = propMc_;
    propMc_.reset();
    if (auto* parent = gone->parent()) parent->removeChild(gone.get());
}

// Claims the cell the item landed on, pushing out any other item there, before the base ends the
// motion.
void AbstractItem::motionEnd() {
    resetMap(xGrid(), yGrid());
    AbstractMoveObject::motionEnd();
}

void AbstractItem::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (auto player = robot ? robot->player() : nullptr)
        player->itemPoint(player->itemPoint() + TonvexConst::PROP_POINT);
}

// Only this item's own entry: a later item on the cell keeps its place.
void AbstractItem::leaveEntry() {
    auto board = map();
    if (!board || !container()) return;
    const int x = xGrid(), y = yGrid();
    if (board->getProp(x, y).get() == this) board->deleProp(x, y);
}

void AbstractItem::removeIcon() {
    if (_pixelClip) _pixelClip->removeSelf();
    _pixelClip.reset();
    if (propMc_)
        if (auto* parent = propMc_->parent()) parent->removeChild(propMc_.get());
    propMc_.reset();
}

void AbstractItem::eatProp() {
    // The map entry or an "eat" listener may hold the last other reference, so this one keeps the
    // item alive to the end.
    auto hold = strongRef();
    leaveEntry();
    dispatchEvent("eat");
    deleDisplay();
    removeIcon();
}

void AbstractItem::deleProp() {
    // expMc_ doubles as the mark of a destroyed item: a further call during or after the explosion
    // ends here.
    if (expMc_) return;
    auto hold = strongRef();
    leaveEntry();
    dispatchEvent("eat");
    expMc_ = SafeAttach::clip(EXPLOSION_ART);
    removeIcon();
    if (container()) container()->addChild(expMc_);
    expMc_->gotoAndPlay(1);
    auto run = game();
    if (run && run->gameEngine)
        run->gameEngine->addBrickExplosionHandler(GameEngine::owning(
            std::static_pointer_cast<AbstractItem>(hold), &AbstractItem::brickExplosion));
}

void AbstractItem::brickExplosion() {
    // The engine's handler comes back here until the last frame is reached; with no clip the
    // cleanup runs straight away.
    if (expMc_ && expMc_->currentFrame() < expMc_->totalFrames()) return;
    auto hold = strongRef();
    deleDisplay();
    // The clip is stopped but kept, so exploding() stays true until dispose.
    if (expMc_) expMc_->stop();
    if (auto run = game(); run && run->gameEngine)
        run->gameEngine->removeBrickExplosionHandler(GameEngine::key(this));
}

void AbstractItem::dispose() {
    removeIcon();
    expMc_.reset();
    AbstractMoveObject::dispose();
}

}  // namespace tonvex
