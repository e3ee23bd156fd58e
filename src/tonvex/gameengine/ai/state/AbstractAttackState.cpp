/*
 * Carries out a strike: pick a cell, walk there, use the weapon and, for bombs and thrown weapons,
 * run to a free cell. actionComplete is the gate: strikeFrom closes it when a walk is accepted,
 * and clearState opens it again at the end of the strike. The weapon decides which handler the
 * walk gets as its callback, and the timed parts of a handler run through later().
 */
#include "tonvex/gameengine/ai/state/AbstractAttackState.h"

#include <algorithm>

#include "runtime/utils/Timeout.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {
constexpr int ESCAPE_LIMIT = 1500;
}  // namespace

AbstractAttackState::~AbstractAttackState() {
    cancelDelays();
}

void AbstractAttackState::update() {
    // While a strike is under way no new target is searched, so the running walk is not replaced
    // from here.
    if (actionComplete) searchAndBombBox();
}

void AbstractAttackState::updateWeapons() {
    AbstractState::updateWeapons();
    using Self = AbstractAttackState;
    // Any weapon not named below is treated as a bomb that is laid and fled from.
    void (Self::*strike)() = &Self::bombAndEscape;
    if (weapon == "sinker" || weapon == "boxing" || weapon == "thrower" || weapon == "lasergun" ||
        weapon == "BowlingBall" || weapon == "ninjial")
        strike = &Self::turnAndFire;
    else if (weapon == "launcher" || weapon == "Grenade")
        strike = &Self::throwAndEscape;
    else if (weapon == "watergun")
        strike = &Self::holdWaterGun;
    _bombDownHandler = rt::Delegate<>(this, strike);
}

void AbstractAttackState::robotStop() {
    // A held trigger, as with the water gun, would otherwise stay pressed after the robot stops.
    if (controller) key(AIEvent::key_Up, AIEvent::FIRE);
}

void AbstractAttackState::exit() {
    AbstractState::exit();
    if (controller) key(AIEvent::key_Up, AIEvent::FIRE);
}

void AbstractAttackState::del() {
    cancelDelays();
    AbstractState::del();
}

void AbstractAttackState::strikeFrom(const std::vector<CellPos>& targets, bool restart) {
    if (!controller || !robot || !robot->model) return;
    // Refreshed before the walk is requested, because the handler passed to setAction depends on
    // the weapon held now.
    updateWeapons();
    auto cell = searchPosition(targets);
    if (!cell) {
        actionComplete = true;
        return;
    }
    // With every allowed bomb on the board the next decision tries again.
    if (robot->model->bombNum >= robot->model->allowBomb || !controller->action) return;
    // A refused walk leaves the gate as it was, so an open gate lets the next update try again.
    if (controller->action->setAction(cell->x, cell->y, _bombDownHandler)) {
        actionComplete = false;
        if (restart) restartTimer();
        _addBombPos = *cell;
    }
}

void AbstractAttackState::clearState() {
    actionComplete = true;
    removeDebutPosition();
}

void AbstractAttackState::fire() {
    key(AIEvent::key_Down, AIEvent::FIRE);
    key(AIEvent::key_Up, AIEvent::FIRE);
}

// Column first: a target out of line makes the robot face left or right.
void AbstractAttackState::faceAim() {
    // With the robot at (3,9) and the aim at (5,7), it turns right although the target is also two
    // rows up. An aim in its own cell leaves the facing unchanged.
    if (!aimBox || !robot) return;
    auto input = robot->synthetic();
    if (!input) return;
    const CellPos me = robotCell();
    if (aimBox->x > me.x)
        input->turnHandle(Direction::RIGHT);
    else if (aimBox->x < me.x)
        input->turnHandle(Direction::LEFT);
    else if (aimBox->y > me.y)
        input->turnHandle(Direction::DOWN);
    else if (aimBox->y < me.y)
        input->turnHandle(Direction::UP);
}

void AbstractAttackState::markDanger() {
    auto board = map.lock();
    if (!board || !controller) return;
    const CellPos c = _addBombPos;
    // Only the four direct neighbours that are empty are queued, not the strike cell itself: (4,4)
    // can yield (4,3), (4,5), (3,4) and (5,4).
    for (CellPos n : {CellPos{c.x, c.y - 1}, CellPos{c.x, c.y + 1}, CellPos{c.x - 1, c.y},
                      CellPos{c.x + 1, c.y}}) {
        if (board->isEmpty(n.x, n.y)) controller->dangerArrAttack.push_back(n);
    }
}

void AbstractAttackState::turnAndFire() {
    faceAim();
    fire();
    // There is nothing to flee from here, so the strike ends at once.
    clearState();
}

void AbstractAttackState::throwAndEscape() {
    markDanger();
    faceAim();
    fire();
    // The gate stays closed during the delay; escape() has to see to it that it opens again.
    later(ESCAPE_DELAY_MS, &AbstractAttackState::escape);
}

void AbstractAttackState::holdWaterGun() {
    faceAim();
    key(AIEvent::key_Down, AIEvent::FIRE);
    later(WATER_GUN_HOLD_MS, &AbstractAttackState::releaseWaterGun);
    // later() has just appended its timer, so the last entry is the one that releases the trigger.
    waterGunTimeOutID = delays_.back();
}

void AbstractAttackState::releaseWaterGun() {
    key(AIEvent::key_Up, AIEvent::FIRE);
    clearState();
}

void AbstractAttackState::bombAndEscape() {
    fire();
    later(ESCAPE_DELAY_MS, &AbstractAttackState::escape);
}

void AbstractAttackState::escape() {
    if (!controller) return;
    // The lists date from before the strike, so the free cells are scanned afresh before one is
    // chosen.
    controller->updatePerceptions();
    auto cell = getBestPosition(controller->freeArr, ESCAPE_LIMIT, true);
    auto action = controller->action;
    if (cell && action &&
        action->setAction(cell->x, cell->y,
                          rt::Delegate<>(this, &AbstractAttackState::clearState))) {
        restartTimer();
        return;
    }
    // With no cell or no accepted walk, no callback will come, so the strike is ended here;
    // otherwise the gate would stay closed.
    clearState();
}

// The delays run on even after the state was left; only del() (the brain's release) stops them.
void AbstractAttackState::later(double ms, void (AbstractAttackState::*method)()) {
    // A weak reference, so a pending delay does not keep the state alive.
    std::weak_ptr<AbstractAttackState> self =
        std::static_pointer_cast<AbstractAttackState>(strongRef());
    // The id is known only after setTimeout returns, so the callback reads it through this shared
    // slot.
    auto id = std::make_shared<rt::MainLoop::TimerId>(0);
    *id = rt::setTimeout(ms, [self, id, method] {
        auto me = self.lock();
        if (!me) return;
        auto& d = me->delays_;
        // The timer that fired is dropped before the method runs, so the list holds only pending
        // ones even if the method starts another delay.
        d.erase(std::remove(d.begin(), d.end(), *id), d.end());
        if (me->controller) ((*me).*method)();
    });
    delays_.push_back(*id);
}

void AbstractAttackState::cancelDelays() {
    for (auto id : delays_) rt::clearTimeout(id);
    delays_.clear();
    waterGunTimeOutID = 0;
}

}  // namespace tonvex
