/*
 * Puts a weapon in a robot's hand, takes over its bomb handlers and runs each shot. changeStage
 * replaces the weapon held before, shows the use counter and the hand art, and installs bombDown
 * and bombUp. bombDown holds the robot still, starts the shot clip and its command, and counts the
 * use. endUse clears the shot, lets the robot go and drops a used-up weapon. The clips, the
 * command and the link to the robot are shared by these steps, and dispose releases them.
 */
#include "tonvex/items/weapons/AbstractWeapon.h"

#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/FacingStep.h"
#include "tonvex/utils/RobotState.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

namespace {
// Empties the clip before taking it off its parent; a null clip or one without a parent is
// accepted.
void takeOff(const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip) return;
    while (clip->numChildren() > 0) clip->removeChildAt(0);
    if (auto* parent = clip->parent()) parent->removeChild(clip.get());
}
bool raceMode() {
    return GameModel::gameMode() == GameModeConst::SPEED_MODE;
}
}  // namespace

AbstractWeapon::~AbstractWeapon() = default;

void AbstractWeapon::init(int x, int y) {
    // The weapon's own values and clip positions are set up before the base init runs.
    initWeapon();
    initPlayPos();
    AbstractItem::init(x, y);
}

void AbstractWeapon::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (!robot || !robot->view || !robot->model || !robot->controller) return;
    auto self = std::static_pointer_cast<AbstractWeapon>(strongRef());
    // Has to come before weaponObj is set, or the view would clear this new weapon instead of the
    // old one.
    robot->view->clearWeapon();  // disposes the weapon held before
    robot_ = robot;
    robot->model->weapon = _weaponName;
    robot->view->weaponObj(self);
    addWeaponProp();
    setWeaponTimesMc();
    updateWeaponDisplay();
    robot->controller->bombHandler(RobotController::Func(this, &AbstractWeapon::bombDown));
    robot->controller->bombHandler_up(RobotController::Func(this, &AbstractWeapon::bombUp));
    AbstractItem::changeStage(robot);
}

void AbstractWeapon::addWeaponProp() {
    auto robot = robot_.lock();
    auto run = game();
    // The list is kept in kill mode only, and its shared reference keeps the weapon alive.
    if (robot && robot->model && run && run->gameMode == GameModeConst::KILL_MODE)
        robot->model->weaponPropArr.push_back(
            std::static_pointer_cast<AbstractWeapon>(strongRef()));
}

void AbstractWeapon::setTimesText(const std::string& text) {
    if (_timesNum) _timesNum->setText(text);
}

void AbstractWeapon::setWeaponTimesMc() {
    auto robot = robot_.lock();
    if (!robot || !robot->view || !robot->view->container()) return;
    // A repeated call takes the old counter off first, so one counter is left on the robot.
    takeOff(_weaponTimesMc);
    _weaponTimesMc = SafeAttach::clip(COUNTER_ART);
    _timesNum =
        std::dynamic_pointer_cast<rt::TextField>(_weaponTimesMc->getChildByName("timesNum"));
    _showWeaponMc =
        std::dynamic_pointer_cast<rt::MovieClip>(_weaponTimesMc->getChildByName("showWeaponMc"));
    // Shows the uses left: with a total of 5 and 2 used, the text is 3.
    setTimesText(std::to_string(totalUseNum - currentUseNum));
    if (_showWeaponMc) _showWeaponMc->gotoAndStop(_showWeaponMcNum);
    robot->view->container()->addChild(_weaponTimesMc);
    updateWeaponTimes();
}

void AbstractWeapon::updateWeaponTimes() {
    auto robot = robot_.lock();
    auto body = robot && robot->view ? robot->view->bodyClip() : nullptr;
    // Without a counter or a body clip there is nothing to align, so the call does nothing.
    if (!_weaponTimesMc || !body) return;
    _weaponTimesMc->setX(body->x());
    _weaponTimesMc->setY(body->y() - 40);
}

void AbstractWeapon::updateWeaponDisplay() {
    auto robot = robot_.lock();
    if (!robot || !robot->view || !robot->model) return;
    auto& view = *robot->view;
    // The art depends on the facing, so the old clip is taken off and a new one made at each call.
    takeOff(_weaponMc);
    const std::string facing = robot->model->robotDirect;
    _weaponMc = SafeAttach::clip(_weaponName + facing);
    view.weaponMc = _weaponMc;
    auto body = view.bodyClip();
    auto hand = body ? body->getChildByName("hand") : nullptr;
    if (hand && view.container()) {
        // On a ride the clip is still made and placed at the hand, but it is not added to the
        // container here.
        if (robot->model->vehicle.empty()) {
            const bool gun =
                _weaponName == "shotgun" || _weaponName == "lasergun" || _weaponName == "thrower";
            // Index 0 draws behind the rest of the container. Facing up, the three guns stay in
            // front while other weapons go behind; facing left, both kinds go behind.
            const bool behind = gun ? facing == Direction::LEFT
                                    : facing == Direction::UP || facing == Direction::LEFT;
            if (behind)
                view.container()->addChildAt(_weaponMc, 0);
            else
                view.container()->addChild(_weaponMc);
            // Starts on the body's current frame, so that hand and weapon move in step.
            _weaponMc->gotoAndPlay(body->currentFrame());
        }
        _weaponMc->setX(hand->x());
        _weaponMc->setY(hand->y());
    }
    updateWeaponTimes();
}

void AbstractWeapon::robotMoveStop() {
    freeze(false);
}

void AbstractWeapon::freeze(bool dropWeapon) {
    auto robot = robot_.lock();
    if (!robot || !robot->controller) return;
    // In a race the robot keeps moving while it shoots; bombing stops in every mode.
    if (!raceMode()) robot->controller->robotMoveStop(dropWeapon);
    robot->controller->robotBombStop();
}

CellPos AbstractWeapon::robotCell() const {
    auto robot = robot_.lock();
    if (!robot || !robot->view) return {};
    return {robot->view->xGrid(), robot->view->yGrid()};
}

// Gives the cell the given number of steps along the facing. From (4, 2) with a facing step of (1,
// 0), 3 steps give (7, 2) and 0 steps the robot's own cell.
CellPos AbstractWeapon::cellAhead(int steps) const {
    auto robot = robot_.lock();
    CellPos cell = robotCell();
    if (!robot || !robot->model) return cell;
    const CellPos step = FacingStep::of(robot->model->robotDirect);
    return {cell.x + steps * step.x, cell.y + steps * step.y};
}

void AbstractWeapon::robotMoveStart() {
    auto robot = robot_.lock();
    if (!robot || !robot->controller) return;
    // Mirrors freeze: in a race movement was not stopped, so it is not started here.
    if (!raceMode()) robot->controller->robotMoveStart();
    robot->controller->robotBombStart();
}

void AbstractWeapon::changeUseNum() {
    // Does not test the limit; endUse does that once the shot is over.
    ++currentUseNum;
    setTimesText(std::to_string(totalUseNum - currentUseNum));
}

std::shared_ptr<rt::MovieClip> AbstractWeapon::createWeaponPlay() {
    auto robot = robot_.lock();
    // The clip's name is the weapon, the facing and "_Play"; with no robot the facing falls back
    // to down.
    const std::string facing = robot && robot->model ? robot->model->robotDirect : Direction::DOWN;
    return SafeAttach::clip(_weaponName + facing + "_Play");
}

void AbstractWeapon::bombDown() {
    // In any state but normal the press is ignored and uses up nothing.
    auto robot = robot_.lock();
    if (!robot || !robot->model || !robot->view || robot->model->state != RobotState::NORMAL)
        return;
    auto hold = strongRef();
    // One copy of the facing serves both the position and the layer of the shot clip.
    const std::string facing = robot->model->robotDirect;
    robotMoveStop();
    weaponPlay = createWeaponPlay();
    // A facing without an entry leaves the clip at the position it was made with.
    if (auto at = _playPos.find(facing); at != _playPos.end()) {
        weaponPlay->setX(at->second.x);
        weaponPlay->setY(at->second.y);
    }
    // The command joins the robot's in-engine chain for this shot, and endUse takes it out again.
    if (_weaponPlayCommand)
        if (auto chain = robot->inEngineArr()) chain->addCommand(_weaponPlayCommand);
    changeUseNum();
    if (auto box = robot->view->container()) {
        // Facing up, the shot is drawn behind the robot, otherwise in front.
        if (facing == Direction::UP)
            box->addChildAt(weaponPlay, 0);
        else
            box->addChild(weaponPlay);
    }
    SoundManger::getInstance()->creatSound(_weaponSound);
}

void AbstractWeapon::endUse() {
    // The local robot and the hold outlast initWeapon below, even if that releases the weapon.
    auto robot = robot_.lock();
    auto hold = strongRef();
    if (weaponPlay)
        if (auto* parent = weaponPlay->parent()) parent->removeChild(weaponPlay.get());
    weaponPlay.reset();
    robotMoveStart();
    // The command leaves the chain but stays in _weaponPlayCommand, ready for the next shot.
    if (auto command = _weaponPlayCommand) {
        if (auto chain = command->chain()) chain->removeCommand(command);
    }
    // Comes last, once the shot is cleared and the robot released, because the weapon may be gone
    // after it.
    if (usedUp() && robot && robot->controller) robot->controller->initWeapon();
}

void AbstractWeapon::dispose() {
    auto hold = strongRef();
    // Lets go of a robot that a shot may still hold. It needs robot_, which is therefore reset
    // only near the end.
    if (robot_.lock()) robotMoveStart();
    takeOff(_weaponTimesMc);
    _weaponTimesMc.reset();
    _timesNum.reset();
    _showWeaponMc.reset();
    if (weaponPlay)
        if (auto* parent = weaponPlay->parent()) parent->removeChild(weaponPlay.get());
    weaponPlay.reset();
    takeOff(_weaponMc);
    _weaponMc.reset();
    // The member is emptied before the command is disposed, so a call back into the weapon finds
    // no command left.
    if (auto command = std::move(_weaponPlayCommand)) command->dispose();
    robot_.reset();
    AbstractItem::dispose();
}

}  // namespace tonvex
