/*
 * Throws a grenade at the cell REACH steps ahead and has an aim command running while the weapon
 * is held. changeStage() hands the aim command to the holder's in-engine chain, and dispose()
 * takes it out again together with the marker. targetCell() is worked out anew on each call, so a
 * press uses the facing of that moment. The marker and the aim command are kept for later
 * pick-ups.
 */
#include "tonvex/items/weapons/GrenadeProp.h"

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/weapon/GrenadeAimCommand.h"
#include "tonvex/commands/weapon/GrenadePlayCommand.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/FacingStep.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {
constexpr int THROW_LAYER = 3;
}

GrenadeProp::~GrenadeProp() = default;

void GrenadeProp::initWeapon() {
    _weaponName = "Grenade";
    totalUseNum = 2;
    _showWeaponMcNum = 11;
    _weaponSound = "useGrenade";
    // The marker and the aim command are made only if absent, so a second call keeps them. Without
    // the library art an empty clip takes its place, so aimMc_ is not left null.
    if (!aimMc_)
        aimMc_ = rt::Library::has(AIM_ART) ? rt::Library::create(AIM_ART)
                                           : std::make_shared<rt::MovieClip>();
    if (!aim_)
        aim_ =
            std::make_shared<GrenadeAimCommand>(std::static_pointer_cast<GrenadeProp>(strongRef()));
}

void GrenadeProp::initPlayPos() {
    _playPos[Direction::LEFT] = {10, -15};
    _playPos[Direction::RIGHT] = {-10, -15};
    _playPos[Direction::UP] = {15, -15};
    _playPos[Direction::DOWN] = {15, 0};
}

void GrenadeProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    // beginAim() finds the holder through robot(), so the base has to take the robot first.
    AbstractWeapon::changeStage(robot);
    beginAim();
}

void GrenadeProp::beginAim() {
    auto holder = robot();
    if (!holder || !holder->inEngineArr() || !aim_) return;
    aim_->restart();  // a grenade taken up again may find its new holder where the old one was
    holder->inEngineArr()->addCommand(aim_);
}

void GrenadeProp::stopAim() {
    auto holder = robot();
    if (!holder || !aim_) return;
    // Only this aim: another command may hold the shared base name meanwhile.
    if (auto chain = aim_->chain(); chain && chain->getCommandByName(aim_->name()) == aim_)
        chain->removeCommand(aim_);
}

std::optional<CellPos> GrenadeProp::targetCell() const {
    auto holder = robot();
    if (!holder || !holder->view || !holder->model) return std::nullopt;
    const CellPos d = FacingStep::of(holder->model->robotDirect);
    // From cell (5, 4) with a step of (1, 0) this gives (7, 4); the board's edge is not checked
    // here.
    return CellPos{holder->view->xGrid() + REACH * d.x, holder->view->yGrid() + REACH * d.y};
}

void GrenadeProp::bombDown() {
    auto holder = robot();
    auto run = game();
    auto board = map();
    const auto target = targetCell();
    if (!holder || !run || !board || !target || weaponPlay ||
        holder->model->state != RobotState::NORMAL || !board->isEmpty(target->x, target->y))
        return;
    auto hold = strongRef();
    const std::string facing = holder->model->robotDirect;
    _weaponPlayCommand =
        std::make_shared<GrenadePlayCommand>(std::static_pointer_cast<GrenadeProp>(hold));
    AbstractWeapon::bombDown();
    // Thrown downwards the clip goes into the target row, over the rows between.
    auto row = run->getDisArr(target->y);
    // The row must have more than THROW_LAYER children, since the one at index 3 is fetched next:
    // 3 children are too few, 4 are enough.
    if (facing != Direction::DOWN || !weaponPlay || !row || row->numChildren() <= THROW_LAYER)
        return;
    auto layer = std::dynamic_pointer_cast<rt::Sprite>(row->getChildAt(THROW_LAYER));
    auto* parent = weaponPlay->parent();
    if (!layer || !parent) return;
    // Worked out before addChild() changes the parent: going through stage coordinates keeps the
    // clip at the same spot on screen.
    const rt::Point onStage = parent->localToGlobal({weaponPlay->x(), weaponPlay->y()});
    const rt::Point there = layer->globalToLocal(onStage);
    layer->addChild(weaponPlay);
    weaponPlay->setX(there.x);
    weaponPlay->setY(there.y);
}

void GrenadeProp::leaveBoardDisplay() {
    if (aimMc_)
        if (auto* parent = aimMc_->parent()) parent->removeChild(aimMc_.get());
    if (aim_) aim_->restart();
}

void GrenadeProp::dispose() {
    auto hold = strongRef();
    // The aim leaves first because stopAim() needs robot(), which has no holder after the base's
    // dispose().
    stopAim();
    leaveBoardDisplay();
    AbstractWeapon::dispose();
}

}  // namespace tonvex
