#pragma once
#include <memory>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/system/Delegate.h"
#include "runtime/system/Object.h"
#include "runtime/system/WeakRef.h"

namespace tonvex {

class AbstractRobot;
class RobotModel;
class RobotView;
class HitMove;
class AbstractBomb;

// A robot's movement and action switchboard: the per-frame move functions with their board-edge
// guards, bomb placing, the fire-key handlers that weapons take over, the paired stops and
// starts of moving and firing, the game's pause and resume, and the stage resets after a ride
// and at a relive.
class RobotController : public rt::Object {
public:
    using Func = rt::Delegate<>;

    RobotController(AbstractRobot& robot, std::shared_ptr<RobotView> view,
                    std::shared_ptr<RobotModel> model);

    // --- move functions, run once per frame from the robot's move slot
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void moveStop();
    void nullFuc() {}
    void normalStopHandle();

    // Handles to the functions above, compared by identity.
    Func moveFunction(const std::string& direction);
    Func moveStopFunction() { return Func(this, &RobotController::moveStop); }
    Func nullFunction() { return Func(this, &RobotController::nullFuc); }

    // --- pushes by others (signed speed; `ignore` names a kind of cell content to pass)
    void upAfoul(double speed, int ignore = -1);
    void downAfoul(double speed, int ignore = -1);
    void leftAfoul(double speed, int ignore = -1);
    void rightAfoul(double speed, int ignore = -1);

    // --- the robot's own events
    void robot_turnHandler(rt::Event& e);
    void robot_addBoomHandler(rt::Event& e);
    void robot_addBoomHandler_UP(rt::Event& e);

    // --- bombs
    void addBomb();
    // Takes a bomb that went off out of the model's live bombs and lowers the count, only when
    // the current life placed it (a comeback empties the list): true when it was there.
    bool deleteBomb(const std::shared_ptr<AbstractBomb>& bomb);
    void initBombHandle();

    // --- weapons and rides
    void initWeapon();
    void resetStage();
    void initStage();
    void initReliveStage() { initStage(); }

    // --- stop and start
    void robotMoveStop(bool dropWeapon = false);
    void robotMoveStart();
    // The end of a carry by a conveyor or a water slide: control back, standing in state
    // "normal" (a direction key must be pressed again), the held weapon back on the body.
    void regainControl();
    void robotBombStop();
    void robotBombStart();
    bool stopped() const { return stageFunc_; }

    // --- the game's pause
    void robotPause();
    void robotResume();
    void robotFrozen();

    void dispose();

    std::shared_ptr<HitMove> hitMove() const { return hitMove_; }
    void hitMove(std::shared_ptr<HitMove> h) { hitMove_ = std::move(h); }
    const Func& bombHandler() const { return bombHandler_; }
    void bombHandler(Func f) { bombHandler_ = std::move(f); }
    const Func& bombHandler_up() const { return bombHandlerUp_; }
    void bombHandler_up(Func f) { bombHandlerUp_ = std::move(f); }
    const Func& stopMcSurrogate() const { return stopMcSurrogate_; }
    void stopMcSurrogate(Func f) { stopMcSurrogate_ = std::move(f); }
    const Func& funcDelay() const { return funcDelay_; }
    void funcDelay(Func f) { funcDelay_ = std::move(f); }

private:
    void setPassability();
    void backOnFoot(bool newChains);
    // One frame of a move function: `edge` is the column (row) it may not move on from.
    void walk(bool horizontal, int edge, void (RobotModel::*step)(),
              void (HitMove::*afoul)(double, int));
    // The robot for the length of one call, kept alive with this controller while the call
    // reaches into other objects; null once the robot has gone or was disposed.
    struct HeldRobot {
        AbstractRobot* robot = nullptr;
        std::shared_ptr<rt::Object> robotHold, selfHold;
        AbstractRobot* operator->() const { return robot; }
        explicit operator bool() const { return robot != nullptr; }
    };
    HeldRobot holdRobot();
    void stopMoving(AbstractRobot& robot);

    // Weak: the robot owns this controller, and a robot let go without dispose() must read as
    // gone here, not dangle.
    rt::WeakRef<AbstractRobot> robot_;
    std::shared_ptr<RobotView> view_;
    std::shared_ptr<RobotModel> model_;
    std::shared_ptr<HitMove> hitMove_;
    Func bombHandler_;
    Func bombHandlerUp_;
    Func stopMcSurrogate_;
    Func funcDelay_;
    bool stageFunc_ = false;
};

}  // namespace tonvex
