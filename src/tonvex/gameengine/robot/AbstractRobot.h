#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/system/Delegate.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/gameengine/GameEngine.h"

namespace tonvex {

class Game;
class Map;
class AbstractPlayer;
class AbstractObject;
class AbstractBomb;
class AbstractItem;
class AbstractWeapon;
class AIInteractiveController;
class FSMAIControl;
class InteractiveController;
class RobotController;
class RobotModel;
class RobotView;

// A player's robot: a facade over its model, controller, view and input controller, which it
// makes and owns. It registers on its board cell and in the frame scheduler, runs its command
// chains every frame, and offers the hooks through which items, weapons, hazards, bombs and the
// game modes act on it.
//
// Made by create() of a concrete class, which runs init() once the robot is owned.
class AbstractRobot : public rt::EventDispatcher {
public:
    using Func = rt::Delegate<>;
    ~AbstractRobot() override;

    std::weak_ptr<Game> game;
    std::shared_ptr<RobotModel> model;
    std::shared_ptr<RobotView> view;
    std::shared_ptr<RobotController> controller;
    bool isExist = false;
    std::shared_ptr<AbstractObject> curOrgan;
    std::string fallDirection;

    // --- per-frame and life cycle
    virtual void robotEngine();
    void updateRobotPosition();
    virtual void initEngine();
    void initPositionChangeEngine();
    void kill();
    virtual void fall();
    void relive();
    virtual void dispose();
    void robotStart();
    void robotStop();
    virtual void clearEngineArr();
    void robotFrozen();
    void deleteInteractiveController();

    // --- stats; the setters ADD their argument and refresh the status panel
    int allowBomb() const;
    void allowBomb(int add);
    int bombPow() const;
    void bombPow(int add);
    // The terminal speed: velocity / (1 - resistance).
    double speed() const;
    void speed(double add);

    int robotNum() const { return robotNum_; }
    std::shared_ptr<Map> map() const;
    std::shared_ptr<AbstractPlayer> player() const { return player_.lock(); }
    void player(const std::shared_ptr<AbstractPlayer>& p) { player_ = p; }
    std::shared_ptr<InteractiveController> interactiveController() const { return input_; }
    const Func& moveFunc() const { return (*moveSlot_)[0]; }
    void moveFunc(Func f) { (*moveSlot_)[0] = std::move(f); }
    const GameEngine::MoveHolderPtr& moveSlot() const { return moveSlot_; }

    const CommandChainPtr& inEngineArr() const { return inEngineArr_; }
    const CommandChainPtr& engineArr() const { return engineArr_; }
    void engineArr(CommandChainPtr c) { engineArr_ = std::move(c); }
    const CommandChainPtr& positionChangeEngine() const { return positionChangeEngine_; }
    void positionChangeEngine(CommandChainPtr c) { positionChangeEngine_ = std::move(c); }
    const CommandChainPtr& mainEngineArr() const { return mainEngineArr_; }

    // Plain counters kept in the model.
    int coinsNum() const;
    void coinsNum(int v);
    int paintedNum() const;
    void paintedNum(int v);
    int bombNum() const;
    void bombNum(int v);
    int currentX() const;
    void currentX(int v);
    int currentY() const;
    void currentY(int v);

    // The mode's base weapon: setting disposes the one before and equips the new one.
    const std::shared_ptr<AbstractWeapon>& baseWeapon() const { return baseWeapon_; }
    void baseWeapon(const std::shared_ptr<AbstractWeapon>& weapon);
    // The race mode's built-in ride: stored and attached.
    const std::shared_ptr<AbstractItem>& baseCarProp() const { return baseCarProp_; }
    void baseCarProp(const std::shared_ptr<AbstractItem>& ride);

    // --- scoring, forwarded to the owning player
    void bombRobotScore();
    void bombBoxScore();
    // A hit by the robot's own bomb, handed to the player's self-hit handler.
    void killSelf();
    // The bomb has gone off: out of the model's live bombs (see RobotController::deleteBomb).
    bool deleteBomb(const std::shared_ptr<AbstractBomb>& bomb);
    int loseHalfCoins();
    virtual void addLife() {}
    virtual void minLife() {}

    // The brain of the robot's player, while it has one (a computer player's; a human player's
    // only when the simulator hands its robot to the brain). It is stopped and started with the
    // robot's moving.
    std::shared_ptr<FSMAIControl> brain() const;
    void brainStop();
    void brainStart();

    // --- brain-driven input: the functions a brain runs before the robot's own tick, walked
    // by position with the size read again before each call (a function added during the walk
    // runs in it; the one moving into the place of a function that removed itself waits).
    void addAiFunc(const Func& f);
    void deleAiFunc(const Func& f);
    std::vector<Func> _aiFuncArr;
    // The probe cell of a robot moving the way of the synthetic key code: 5 pixels inside its
    // trailing edge, so it counts as arrived only once it nearly lies on the cell.
    int getXGrid(int code) const;
    int getYGrid(int code) const;
    void say(const std::string& text);
    // The synthetic-key input controller, when the robot has one.
    std::shared_ptr<AIInteractiveController> synthetic() const;
    // Attaches the mode's base weapon again after a picked-up weapon is used up.
    void reattachBaseWeapon();

    bool disposed() const { return disposed_; }

protected:
    AbstractRobot(const std::shared_ptr<Game>& game, int robotNum,
                  const std::shared_ptr<AbstractPlayer>& player, int cloth);
    virtual void init();
    virtual void initInteractiveController() {}
    virtual int robotLayer() const { return 4; }

    std::shared_ptr<InteractiveController> input_;

private:
    void registRobot();
    void unRegistRobot();
    void initEvent(bool on);
    void protect();
    void leaveCell();
    // Death and fall share every step but the sound and the clip.
    void knockOut(const std::string& sound, const std::string& clipSuffix);
    std::shared_ptr<GameEngine> engine() const;
    Func tick() { return Func(this, &AbstractRobot::robotEngine); }

    int robotNum_;
    std::weak_ptr<AbstractPlayer> player_;
    int cloth_;
    GameEngine::MoveHolderPtr moveSlot_ = std::make_shared<GameEngine::MoveHolder>();
    CommandChainPtr inEngineArr_, engineArr_, mainEngineArr_, positionChangeEngine_;
    bool disposed_ = false;
    std::shared_ptr<AbstractWeapon> baseWeapon_;
    std::shared_ptr<AbstractItem> baseCarProp_;
};

using AbstractRobotPtr = std::shared_ptr<AbstractRobot>;

}  // namespace tonvex
