/*
 * Runs a spray from key press to release. A press aims the jet, stops the robot, makes the clip
 * and a new WaterBomb, and puts a play command on the robot's chain; the release takes the clip
 * away, lets the robot move and pulls the command off the chain. A set weaponPlay marks a running
 * spray, and both ends check it. Running out and disposal go through the release first.
 */
#include "tonvex/items/weapons/WaterGunProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/WaterBomb.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/weapon/WaterGunPlayCommand.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/FacingStep.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

WaterGunProp::~WaterGunProp() = default;

void WaterGunProp::initWeapon() {
    _weaponName = "watergun";
    // Uses are counted in frames, so this is five seconds of spray; at 30 frames a second it would
    // be 150 uses.
    totalUseNum = 5 * TonvexConst::FRAME_RATE;
    _showWeaponMcNum = 10;
    _weaponSound = "useWatergun";
}

void WaterGunProp::initPlayPos() {
    _playPos[Direction::LEFT] = {-5, -5};
    _playPos[Direction::RIGHT] = {-5, -5};
    _playPos[Direction::UP] = {20, 3};
    _playPos[Direction::DOWN] = {0, 3};
}

void WaterGunProp::robotMoveStop() {
    auto holder = robot();
    // In speed mode the controller is left alone, here and in robotMoveStart, so spraying does not
    // stop the robot.
    if (holder && holder->controller && GameModel::gameMode() != GameModeConst::SPEED_MODE)
        holder->controller->robotMoveStop();
}

void WaterGunProp::robotMoveStart() {
    auto holder = robot();
    if (holder && holder->controller && GameModel::gameMode() != GameModeConst::SPEED_MODE)
        holder->controller->robotMoveStart();
}

// With cells 30 wide, a step of (-1, 0) from a gun point at (100, 60) gives (70, 60).
rt::Point WaterGunProp::laserDirect() const {
    auto holder = robot();
    const CellPos d = FacingStep::of(holder && holder->model ? holder->model->robotDirect : "");
    return {firePos().x + d.x * TonvexConst::GRID_WIDTH,
            firePos().y + d.y * TonvexConst::GRID_WIDTH};
}

void WaterGunProp::bombDown() {
    auto holder = robot();
    if (weaponPlay || !holder || !holder->model || !holder->view ||
        holder->model->state == RobotState::DEAD)
        return;
    // Keeps the weapon alive to the end of the call, even if a step below drops the last other
    // reference to it.
    auto hold = strongRef();
    const std::string facing = holder->model->robotDirect;
    aim("spray");
    robotMoveStop();
    weaponPlay = createWeaponPlay();
    takeJet("spray");
    auto self = std::static_pointer_cast<WaterGunProp>(hold);
    // bombUp leaves the last press's water bomb and command in their members, so both are disposed
    // here before new ones replace them.
    if (waterBomb_) waterBomb_->dispose();
    waterBomb_ = std::make_shared<WaterBomb>(game(), self);
    if (_weaponPlayCommand) _weaponPlayCommand->dispose();
    _weaponPlayCommand = std::make_shared<WaterGunPlayCommand>(self);
    if (auto chain = holder->inEngineArr()) chain->addCommand(_weaponPlayCommand);
    if (auto box = holder->view->container()) {
        // Facing up, the clip goes to the bottom of the robot's container, so the robot is drawn
        // over it.
        if (facing == Direction::UP)
            box->addChildAt(weaponPlay, 0);
        else
            box->addChild(weaponPlay);
    }
    SoundManger::getInstance()->creatSound(_weaponSound);
}

void WaterGunProp::bombUp() {
    // With no clip on display there is nothing to end, which lets weaponUseup and dispose call
    // this whether or not a spray is running.
    if (!weaponPlay || !weaponPlay->parent()) return;
    auto hold = strongRef();
    weaponPlay->parent()->removeChild(weaponPlay.get());
    weaponPlay.reset();
    fireMc_.reset();
    robotMoveStart();
    // The local copy keeps the command alive while the chain lets go of it.
    if (auto command = _weaponPlayCommand)
        if (auto chain = command->chain()) chain->removeCommand(command);
}

void WaterGunProp::weaponUseup() {
    auto hold = strongRef();
    auto holder = robot();
    // The spray has to end before the controller sets up the next weapon, so that the clip is gone
    // and movement is back by then.
    bombUp();
    if (holder && holder->controller) holder->controller->initWeapon();
}

void WaterGunProp::dispose() {
    auto hold = strongRef();
    bombUp();
    // The move empties the member first, so a call that reaches back during the jet's disposal
    // finds none.
    if (auto jet = std::move(waterBomb_)) jet->dispose();
    AbstractWeapon::dispose();  // disposes the play command
}

}  // namespace tonvex
