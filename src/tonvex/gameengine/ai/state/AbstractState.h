#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"
#include "runtime/system/Object.h"
#include "runtime/utils/Timer.h"
#include "tonvex/CellPos.h"
#include "tonvex/gameengine/ai/state/IState.h"

namespace tonvex {

class AbstractRobot;
class FSMAIControl;
class Map;

// What every computer-player state shares: the transition rule, the searches for a cell from
// which the weapon in hand strikes a target, the random draws of target cells accepted by path
// cost, and the 2000 ms action timer that frees the machine from a walk or attack that takes
// too long. The timer belongs to the state and stops with del().
class AbstractState : public rt::Object, public IState {
public:
    static constexpr int ACTION_TIME_MS = 2000;

    explicit AbstractState(FSMAIControl& brain);
    ~AbstractState() override;

    void init() override {}
    std::string checkTransitions() override;
    void enter() override;
    void update() override {}
    void del() override;
    void exit() override;

    // The race rule: an attack on the way (never with the race's own weapon), else the walk to
    // the target check point; no name without either.
    std::string speedTransitions();

    // Called on each tick of the action timer.
    virtual void robotStop() {}
    // Range, shooting distance and position search of the weapon in hand.
    virtual void updateWeapons();

    std::optional<CellPos> searchBombPos(const std::vector<CellPos>& targets);
    std::optional<CellPos> searchGrenadePos(const std::vector<CellPos>& targets);
    std::optional<CellPos> searchLauncherPos(const std::vector<CellPos>& targets);
    // Random draws from the list, with replacement: the first cell costing less than 40 wins,
    // else the cheapest below the limit. Cells costing 0 or less are taken out of the list.
    std::optional<CellPos> getBestPosition(std::vector<CellPos>& cells, int limit = 100,
                                           bool ignorePaint = false);
    // Random draws of a coin or item cell costing 1 to 39.
    std::vector<CellPos> filterProps(const std::vector<CellPos>& cells, bool firstOnly = true);
    bool isDangerPosition(int x, int y) const;

    // The aim marker on a cell in a debug build; nothing otherwise.
    void debugPostion(int x, int y);
    void removeDebutPosition();

    FSMAIControl* controller;
    std::shared_ptr<AbstractRobot> robot;
    std::weak_ptr<Map> map;
    bool actionComplete = true;
    std::shared_ptr<rt::Timer> actionTimer;
    std::string weapon;
    int weaponRange = 1;
    int shootDistance = 1;
    std::optional<CellPos> aimBox;
    int minPath = 0;
    int path = 0;
    double dangePerceive = 1;
    double coinsGet = 1;
    bool updated = false;

    // The result of the last transition search, shared by every state of every brain: it is
    // written and read within one step of one machine.
    static inline std::vector<CellPos> targetedPosition;

protected:
    enum class PositionSearch { Bomb, Grenade, Launcher };

    // The position search of the weapon in hand.
    std::optional<CellPos> searchPosition(const std::vector<CellPos>& targets);
    void restartTimer();
    void actionTimerHandler(rt::Event& e);
    int pathCost(const CellPos& cell) const;
    CellPos robotCell() const;
    // Sends a synthetic key event to the robot's input controller.
    void key(const char* type, int code) const;
    void say(const std::string& text) const;
    // A conveyor lies on the cell, or quicksand covers it.
    bool slideOrSand(const CellPos& cell, bool sand = true) const;

    // Weighs a firing cell of a target against the best so far; true when it is good enough to
    // end the search.
    bool tryFiringCell(const CellPos& target, const CellPos& cell, bool sand, int goodEnough,
                       std::optional<CellPos>& chosen);

    PositionSearch _searchPosSurrogate = PositionSearch::Bomb;
    rt::DisplayObjectPtr _aimMc;

private:
    void listenTimer(bool on);
};

}  // namespace tonvex
