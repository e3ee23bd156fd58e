/*
 * Draws one robot as a set of clips in its container and keeps them in step with the model. Body
 * redraws go through setRobotMc, which swaps the body clip, writes the facing to the model and
 * then refreshes the feet, the weapon art and the shield. It leaves the new body stopped, so a
 * caller that wants motion starts it afterwards, as robotTurn does. Separately, resetMainContainer
 * moves the whole container to another board row when the robot's grid row changes.
 */
#include "tonvex/gameengine/robot/RobotView.h"

#include <cmath>

#include "runtime/display/Library.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {
std::shared_ptr<rt::MovieClip> asClip(const rt::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<rt::MovieClip>(o);
}
// A plain sprite: a container that is not a clip.
bool isPlainSprite(const rt::DisplayObjectPtr& o) {
    return std::dynamic_pointer_cast<rt::Sprite>(o) && !asClip(o);
}
}  // namespace

// The body reads the member `model`, since `m` has already been moved from. With robotNum still at
// its default of -1 nothing is drawn, and the first body comes from a later setRobotMc call.
RobotView::RobotView(std::shared_ptr<RobotModel> m, const std::shared_ptr<Game>& game, int cloth)
    : AbstractObject(game), model(std::move(m)), cloth_(cloth) {
    itemMc_ = std::make_shared<rt::Sprite>();
    setRobotMc(model ? model->robotNum : -1, "_Down");
    moveToLayer(0);
}

bool RobotView::dead() const {
    return model && model->state == RobotState::DEAD;
}

std::shared_ptr<rt::MovieClip> RobotView::bodyClip() const {
    return asClip(mc());
}

void RobotView::setRobotMc(int n, const std::string& facing) {
    if (n == -1 || !model || !container()) return;
    // Returns before the facing is written, so a late turn or reset neither replaces the death
    // clip nor changes robotDirect.
    if (dead() && facing.find("_Dead") == std::string::npos) return;
    model->robotDirect = facing;
    if (auto old = mc()) container()->removeChild(old.get());
    // The vehicle name sits between number and facing: robot 2 on foot facing down is "_r2_Down",
    // since an empty vehicle adds nothing.
    auto clip =
        rt::Library::createAs<rt::MovieClip>("_r" + std::to_string(n) + model->vehicle + facing);
    // the clothes go on the innermost "bodyMc"
    auto dressed = clip;
    while (auto inner = asClip(dressed->getChildByName("bodyMc"))) dressed = inner;
    // Clip frames count from 1 and cloth_ from 0, so cloth 0 shows frame 1.
    dressed->gotoAndStop(cloth_ + 1);
    mc(clip);
    container()->addChildAt(clip, 0);
    clip->stop();
    if (shieldContainer_) shieldContainer_->stop();
    setFootMc();
    if (!model->weapon.empty() && !dead() && weaponObj_) weaponObj_->updateWeaponDisplay();
    auto hand2 = clip->getChildByName("hand2");
    // A shield drawn here is a child of the body clip and goes with it, so each redraw builds a
    // new one for the facing. A body without "hand2" gets none, and shieldContainer_ keeps the
    // former clip.
    if (shieldContainer_ && !dead() && hand2) {
        auto shield = rt::Library::createAs<rt::MovieClip>("nombril" + facing);
        shieldContainer_ = shield;
        // Facing right, the shield lies behind the body's other parts; otherwise it is in front.
        if (facing == "_Right")
            clip->addChildAt(shield, 0);
        else
            clip->addChild(shield);
        shield->setX(hand2->x());
        shield->setY(hand2->y());
        shield->gotoAndPlay(clip->currentFrame());
    }
}

void RobotView::resetRobotMc() {
    if (model) setRobotMc(model->robotNum, model->robotDirect);
}

// The play calls must follow the redraw, which stops the body and the old shield.
void RobotView::robotTurn(const std::string& facing) {
    if (!model) return;
    setRobotMc(model->robotNum, facing);
    if (auto c = bodyClip()) c->play();
    if (weaponMc) weaponMc->play();
    if (shieldContainer_) shieldContainer_->play();
}

void RobotView::playRobotMc() {
    if (auto c = bodyClip()) c->play();
}

void RobotView::normalStop() {
    if (auto c = bodyClip()) c->stop();
    if (weaponMc) weaponMc->stop();
    if (shieldContainer_) shieldContainer_->stop();
}

// Dropping removes the weapon art and forgets it; otherwise it is kept and rewound to frame 1.
// Either way weaponObj_ and the model's weapon name stay, which clearWeapon resets.
void RobotView::robotMoveStop(bool dropWeapon) {
    if (auto c = bodyClip()) c->stop();
    if (!weaponMc) return;
    if (dropWeapon) {
        weaponMc->stop();
        if (auto* parent = weaponMc->parent()) parent->removeChild(weaponMc.get());
        weaponMc.reset();
    } else {
        weaponMc->gotoAndStop(1);
    }
}

void RobotView::pauseWalk(bool play) {
    if (!container()) return;
    auto act = [play](const rt::DisplayObjectPtr& o) {
        if (auto c = asClip(o)) play ? c->play() : c->stop();
    };
    auto& box = *container();
    for (int i = 0; i < box.numChildren(); ++i) {
        const auto& child = box.getChildAt(i);
        act(child);
        // Only plain sprites are searched one level deeper, which reaches the effects in itemMc_;
        // the children of a clip are not visited.
        if (isPlainSprite(child)) {
            auto& sprite = static_cast<rt::Sprite&>(*child);
            for (int j = 0; j < sprite.numChildren(); ++j) act(sprite.getChildAt(j));
        }
    }
}

void RobotView::robotPause() {
    if (auto c = bodyClip()) c->stop();
    pauseWalk(false);
}

// Without `all` only the first item effect restarts, and the body stays as it was.
void RobotView::robotResume(bool all) {
    if (all) return pauseWalk(true);
    if (itemMc_ && itemMc_->numChildren() > 0) {
        if (auto c = asClip(itemMc_->getChildAt(0))) c->play();
    }
}

void RobotView::moveToLayer(int row) {
    auto g = game();
    if (!g || !container()) return;
    auto rowSprite = g->getDisArr(row);
    // With robotRow at 3 the row needs at least four children; otherwise the container stays where
    // it is.
    if (!rowSprite || rowSprite->numChildren() <= robotRow) return;
    auto layer = std::dynamic_pointer_cast<rt::Sprite>(rowSprite->getChildAt(robotRow));
    if (!layer) return;
    mainContainer(layer);
    layer->addChild(container());
}

void RobotView::resetMainContainer() {
    if (!model || yGrid() == model->currentRow) return;
    model->currentRow = yGrid();
    moveToLayer(model->currentRow);
}

void RobotView::clearDisplay() {
    if (!container()) return;
    auto& box = *container();
    const auto body = mc();
    // Counts down because a removal shifts the children above it. The members still hold what is
    // removed, so setItemMc can put the item effects back.
    for (int i = box.numChildren() - 1; i >= 0; --i) {
        const auto child = box.getChildAt(i);
        if (child == body) continue;
        if (asClip(child) || isPlainSprite(child)) box.removeChildAt(i);
    }
    if (weaponObj_) weaponObj_->leaveBoardDisplay();
}

void RobotView::clearWeapon() {
    weaponMc.reset();
    if (model) model->weapon.clear();
    // The member is emptied before the dispose, so a call back into this view finds no weapon in
    // hand.
    if (auto held = std::move(weaponObj_)) held->dispose();
}

// Setting the weapon already held leaves it alone, and null empties the hand. The model's weapon
// name is not touched.
void RobotView::weaponObj(const std::shared_ptr<AbstractWeapon>& weapon) {
    if (weaponObj_ && weaponObj_ != weapon) weaponObj_->dispose();
    weaponObj_ = weapon;
}

// For example, with cell and robot both 40 wide and x at 30: facing left tests 69 and gives column
// 1, facing right tests 30 and gives 0, and any other facing tests the centre, 50, and gives 1.
int RobotView::getRobotxGrid() const {
    const std::string facing = model ? model->robotDirect : "";
    const double x = facing == Direction::LEFT    ? xPos() - 1 + itemWid
                     : facing == Direction::RIGHT ? xPos()
                                                  : xPos() + itemWid / 2.0;
    // The floor matters left of the board: -5 / 40 gives column -1, where a bare cast would give
    // 0.
    return static_cast<int>(std::floor(x / TonvexConst::GRID_WIDTH));
}

int RobotView::getRobotyGrid() const {
    const std::string facing = model ? model->robotDirect : "";
    const double y = facing == Direction::UP     ? yPos() - 1 + itemHei
                     : facing == Direction::DOWN ? yPos()
                                                 : yPos() + itemHei / 2.0;
    return static_cast<int>(std::floor(y / TonvexConst::GRID_WIDTH));
}

// The foot frame is kept in the model, so a newly drawn body takes over the step of the one
// before.
void RobotView::setFootMc() {
    auto c = bodyClip();
    if (!c || !model) return;
    for (const char* name : {"rightfoot", "leftfoot"}) {
        if (auto foot = asClip(c->getChildByName(name))) foot->gotoAndStop(model->footMcNum);
    }
}

// shieldContainer_ stays set, so the next setRobotMc on a body with "hand2" draws a shield again
// unless the caller clears it.
void RobotView::removeShieldDisplay() {
    if (!shieldContainer_) return;
    if (auto* parent = shieldContainer_->parent()) parent->removeChild(shieldContainer_.get());
}

void RobotView::setItemMc() {
    if (!!container() && itemMc_) container()->addChild(itemMc_);
}

// Captions above the robots are a debugging aid of debug builds only.
void RobotView::say(const std::string&) {}

void RobotView::dispose() {
    // The weapon is disposed first, while the model and the clips are still there.
    if (auto held = std::move(weaponObj_)) held->dispose();
    model.reset();
    itemMc_.reset();
    shieldContainer_.reset();
    weaponMc.reset();
    mcFilter_.reset();
    AbstractObject::dispose();
}

}  // namespace tonvex
