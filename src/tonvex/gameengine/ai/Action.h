#pragma once
#include <memory>
#include <vector>

#include "runtime/system/Delegate.h"
#include "runtime/system/MainLoop.h"
#include "runtime/system/Object.h"
#include "tonvex/CellPos.h"

namespace tonvex {

class AIInteractiveController;
class AbstractRobot;
class RoadSearcher;

// Walks a computer robot along a searched path one cell at a time by pressing and releasing
// synthetic arrow keys on its own input controller, and calls back when the walk ends: on
// arrival, or on giving up after more than 10 frames short of a cell that is not the last.
//
// The step check runs among the robot's brain functions while a walk is under way. Real-time
// delays belong to the follower and end with dispose().
class Action : public rt::Object {
public:
    using Callback = rt::Delegate<>;

    Action(const std::shared_ptr<AbstractRobot>& robot, std::shared_ptr<RoadSearcher> pathFinder);
    ~Action() override;

    // Starts a walk to the cell. True when it started or the robot stands there already (the
    // callback then follows 100 ms later and a running walk goes on); false when no path leads
    // there, which still ends the earlier walk, without a callback.
    bool setAction(int x, int y, Callback callback);
    void setEnd(int x, int y) { end_ = {x, y}; }
    void setAim(int x, int y) { aim_ = {x, y}; }
    // Holds a direction key until the robot has travelled `distance` pixels, then calls back.
    void setConfectAction(int direct, double distance, Callback callback);

    const std::vector<CellPos>& stepArray() const { return stepArray_; }
    int step() const { return step_; }
    int direct() const { return direct_; }
    int orientaCount() const { return orientaCount_; }

    // Cancels the pending delays and the step checks; nothing calls back afterwards.
    void dispose();

private:
    void robotMove();
    void moveCtl();
    void moveFunc(int code, CellPos cell);
    void orienta();
    void confectCheck();
    void endWalk();
    void key(const char* type, int code);
    int facingCode() const;
    rt::Delegate<> stepCheck() { return rt::Delegate<>(this, &Action::orienta); }
    rt::Delegate<> confectStep() { return rt::Delegate<>(this, &Action::confectCheck); }

    std::weak_ptr<AbstractRobot> robot_;
    std::shared_ptr<RoadSearcher> pathFinder_;
    std::vector<CellPos> stepArray_;
    int step_ = 0;
    int direct_ = 0;
    CellPos aim_;
    CellPos end_;
    int orientaCount_ = 0;
    Callback arriveSurrogate_;
    std::vector<rt::MainLoop::TimerId> pending_;
    // setConfectAction: the key held and where the robot stood when it was pressed.
    int confectCode_ = 0;
    double confectDistance_ = 0;
    double confectX_ = 0, confectY_ = 0;
    bool disposed_ = false;
};

}  // namespace tonvex
