#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/system/Delegate.h"
#include "runtime/system/Object.h"
#include "tonvex/CellPos.h"

namespace tonvex {

class Action;
class AbstractRobot;
class CheckPoint;
class FSMMachine;
class Game;
class Map;
class RoadSearcher;

// The brain of one computer robot. Every answer time + 1 frames of its robot's step it scans a
// square around the robot (danger, coins, items, boxes, enemies, free cells) and steps its state
// machine once; the states walk the robot through the path follower and strike through its
// input controller. It never moves the robot itself.
//
// Made by create(), which runs the overridable set-up once the brain is owned. del() releases
// the states and every timer of the brain, so nothing calls into it afterwards.
class FSMAIControl : public rt::Object {
public:
    // The scan covers rings 1 to findRange - 1; the rings stop here, where no further ring can
    // examine a new cell (ring 16 covers the board, and each later ring only uncovers what one
    // more destructible box per column hid, at most 15), so a grown reach costs nothing more.
    static constexpr int MAX_SCAN_RINGS = 32;
    static constexpr int DEFAULT_FIND_RANGE = 5;

    static std::shared_ptr<FSMAIControl> create(const std::shared_ptr<AbstractRobot>& robot,
                                                int answerTime,
                                                std::vector<std::string> allowedItems,
                                                double randomActionNum,
                                                const std::string& difficulty);
    ~FSMAIControl() override;

    void start();
    void stop();
    void del();
    void update();
    virtual void updatePerceptions();
    // The race brain's states all decide by the race rule.
    virtual bool racing() const { return false; }
    void init() {}
    void reset() {}

    std::shared_ptr<AbstractRobot> robot;
    std::weak_ptr<Map> map;
    std::weak_ptr<Game> game;
    std::shared_ptr<RoadSearcher> pathFinder;
    std::shared_ptr<Action> action;
    std::shared_ptr<FSMMachine> machine;
    int findRange = DEFAULT_FIND_RANGE;

    std::vector<CellPos> dangerArr;
    std::vector<CellPos> dangerArrAttack;
    std::vector<CellPos> propCoinArr;
    std::vector<CellPos> propArr;
    std::vector<CellPos> boxArr;
    std::vector<CellPos> otherRobotArr;
    std::vector<CellPos> freeArr;
    std::shared_ptr<CheckPoint> targetCheckPoint;

    int answerTime() const { return _answerTime; }
    int time() const { return _time; }
    const std::vector<std::string>& aiAllowEatProp() const { return _aiAllowEatProp; }
    double randomActionNum() const { return _randomActionNum; }
    bool released() const { return released_; }

    // The cells one scan has examined: per column, one bit per row.
    using VisitedTable = std::array<std::uint16_t, 17>;
    // Marks a cell of the board as examined; a cell off the board has no entry.
    static void registNode(VisitedTable& table, int x, int y) {
        if (x < 0 || y < 0 || x >= 17 || y >= 15) return;
        table[static_cast<std::size_t>(x)] |= static_cast<std::uint16_t>(1u << y);
    }

    FSMAIControl(int answerTime, std::vector<std::string> allowedItems, double randomActionNum);

protected:
    // A brain of the class, made and set up as create() does.
    template <class Brain>
    static std::shared_ptr<Brain> make(const std::shared_ptr<AbstractRobot>& robot, int answerTime,
                                       std::vector<std::string> allowedItems,
                                       double randomActionNum) {
        auto brain = std::make_shared<Brain>(answerTime, std::move(allowedItems), randomActionNum);
        brain->construct(robot);
        return brain;
    }
    // The set-up of create(), once the brain is owned: the overridable parts run here.
    void construct(const std::shared_ptr<AbstractRobot>& robot);
    virtual void initPathFinder();
    virtual void initStates();

private:
    rt::Delegate<> tick() { return rt::Delegate<>(this, &FSMAIControl::update); }
    bool isEnemy(const AbstractRobot& self, const AbstractRobot& other) const;
    bool allowed(const std::string& kind) const;

    int _answerTime;
    int _time = 0;
    std::vector<std::string> _aiAllowEatProp;
    double _randomActionNum;
    bool released_ = false;
};

using FSMAIControlPtr = std::shared_ptr<FSMAIControl>;

}  // namespace tonvex
