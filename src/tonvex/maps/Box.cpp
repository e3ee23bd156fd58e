/*
 * Places a box on the board and sees it through its breaking. deleteBox swaps the art for an
 * explosion clip and registers brickExplosion with the engine; once the clip is nearly over, that
 * handler takes the box off display, may drop an item, opens the path node and disposes the box. A
 * set expMc_ marks a box that is breaking.
 */
#include "tonvex/maps/Box.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/MovieClip.h"
#include "runtime/utils/Random.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/Tool.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

Box::Box(const std::shared_ptr<Game>& game)
    : AbstractObject(game), mapMaster_(game ? game->mapMaster : nullptr) {}

Box::~Box() = default;

std::shared_ptr<Box> Box::create(const std::shared_ptr<Game>& game, int frame, int x, int y) {
    auto box = std::make_shared<Box>(game);
    box->frame_ = frame;
    if (auto board = box->map()) board->addItem(box, x, y);
    // The block layer is child 1 of the row's container. With fewer than two children the box
    // still stands on the board, but this call puts its container in no layer.
    if (auto row = game ? game->getDisArr(y) : nullptr; row && row->numChildren() > 1) {
        auto layer = std::dynamic_pointer_cast<rt::Sprite>(row->getChildAt(1));
        box->mainContainer(layer);
        box->addDisplayToLayer();
    }
    box->art_ = SafeAttach::clip(ART);
    box->art_->gotoAndStop(frame);
    box->mc(box->art_);
    box->setVisible(true);
    return box;
}

void Box::addDisplayToLayer() {
    if (mainContainer() && container()) mainContainer()->addChild(container());
}

void Box::setVisible(bool visible) {
    if (!container() || !art_) return;
    // The art's parent tells whether it is shown, so repeated calls neither add nor remove it
    // twice.
    const bool shown = art_->parent() == container().get();
    if (visible && !shown)
        container()->addChild(art_);
    else if (!visible && shown)
        container()->removeChild(art_.get());
}

bool Box::isCappedRide(const std::string& kind) {
    return kind == MOTO || kind == CAR || kind == FROG;
}

void Box::deleteBox() {
    // A box already breaking is left alone, so it is counted once and registers one handler.
    if (expMc_ || !container()) return;
    expMc_ = Tool::CreateBoxExpMovie(frame_);
    setVisible(false);
    container()->addChild(expMc_);
    expMc_->gotoAndPlay(1);
    auto run = game();
    if (run) ++run->tally.boxesBroken;
    if (run && run->gameEngine)
        run->gameEngine->addBrickExplosionHandler(
            GameEngine::owning(std::static_pointer_cast<Box>(strongRef()), &Box::brickExplosion));
}

void Box::brickExplosion() {
    // Ends one frame before the last: a clip of 10 frames is waited on through frame 8 and
    // finished at frame 9.
    if (!expMc_ || expMc_->currentFrame() < expMc_->totalFrames() - 1) return;
    // Removing the handler below may drop the last reference to the box, so one is held until the
    // end.
    auto hold = strongRef();
    expMc_->stop();
    if (auto* parent = expMc_->parent()) parent->removeChild(expMc_.get());
    expMc_.reset();
    if (container())
        if (auto* parent = container()->parent()) parent->removeChild(container().get());
    const int x = xGrid(), y = yGrid();
    auto board = map();
    if (board && !board->hasRobot(x, y)) dropProp(x, y);
    if (auto run = game(); run && run->gameEngine)
        run->gameEngine->removeBrickExplosionHandler(GameEngine::key(this));
    // Clearing the cell with deleteItem does not open its node, so paths stay closed here until
    // the explosion has ended.
    if (board) board->blockNode(x, y, false);
    dispose();
}

void Box::dropProp(int x, int y) {
    auto master = mapMaster_.lock();
    auto run = game();
    if (!master || !run || !master->propArr) return;
    // The chance is only drawn while the level still has items left to give; with propProb at 0.3,
    // a draw of 0.25 drops and 0.3 does not.
    if (master->propCurrent() >= master->propTotal() || !(rt::random() < master->propProb)) return;
    auto& kinds = *master->propArr;
    if (kinds.empty()) return;
    // With four kinds, a draw of 0.6 gives 2.4 and so index 2; the minimum keeps the index inside
    // the list.
    const auto at = std::min(
        static_cast<std::size_t>(std::floor(rt::random() * static_cast<double>(kinds.size()))),
        kinds.size() - 1);
    const std::string kind = kinds[at];
    if (isCappedRide(kind)) {
        if (master->vehicleNum <= 0) {
            // Once the rides are used up, drawing one drops nothing and strikes all three ride
            // kinds from the list, so later draws fall on the other kinds.
            std::erase_if(kinds, [](const std::string& k) { return isCappedRide(k); });
            return;
        }
        --master->vehicleNum;
    }
    if (AbstractItem::create(kind, run, x, y)) master->propCurrent(1);
}

void Box::dispose() {
    expMc_.reset();
    art_.reset();
    AbstractObject::dispose();
}

}  // namespace tonvex
