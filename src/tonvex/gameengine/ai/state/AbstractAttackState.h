#pragma once
#include <vector>

#include "runtime/system/Delegate.h"
#include "runtime/system/MainLoop.h"
#include "tonvex/gameengine/ai/state/AbstractState.h"

namespace tonvex {

// The base of the states that strike: walk to a firing cell, then use what is in hand: drop a
// bomb and flee, turn and fire, hold the water gun for a second, or fire a rocket or grenade
// and flee. It strikes only through the robot's input controller. Its 50 ms and 1000 ms delays
// belong to the state: del() cancels them, so nothing runs into a released brain.
class AbstractAttackState : public AbstractState {
public:
    static constexpr const char* STATE_NAME = "AbstractAttackState";
    static constexpr double ESCAPE_DELAY_MS = 50;
    static constexpr double WATER_GUN_HOLD_MS = 1000;

    using AbstractState::AbstractState;
    ~AbstractAttackState() override;

    void update() override;
    void updateWeapons() override;
    void robotStop() override;
    void exit() override;
    void del() override;

    // Where the concrete state finds its firing cell and starts the walk.
    virtual void searchAndBombBox() {}

    // Ends the attack: the machine may choose again.
    void clearState();
    // The flight after a bomb, rocket or grenade: a fresh scan, then a walk to a safe cell.
    void escape();

protected:
    // The strikes, one per kind of weapon; the walk to the firing cell ends in one of them.
    void turnAndFire();
    void throwAndEscape();
    void holdWaterGun();
    void bombAndEscape();
    void releaseWaterGun();

    // Searches a firing cell over the targets and walks there when a bomb may still be dropped;
    // `restart` restarts the action timer with the walk.
    void strikeFrom(const std::vector<CellPos>& targets, bool restart);
    void faceAim();
    void fire();
    void markDanger();
    void later(double ms, void (AbstractAttackState::*method)());
    void cancelDelays();

    rt::Delegate<> _bombDownHandler;
    CellPos _addBombPos;
    rt::MainLoop::TimerId waterGunTimeOutID = 0;
    std::vector<rt::MainLoop::TimerId> delays_;
};

}  // namespace tonvex
