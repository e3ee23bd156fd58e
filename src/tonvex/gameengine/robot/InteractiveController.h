#pragma once
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/system/WeakRef.h"

namespace tonvex {

class AbstractRobot;

// Turns direction presses into the robot's held-direction stack, facing and move function, and
// the fire key into the robot's fire events. The keyboard and the synthetic-key controllers
// share these rules and differ only in where their presses come from.
class InteractiveController : public rt::EventDispatcher {
public:
    explicit InteractiveController(const std::shared_ptr<AbstractRobot>& robot);

    void robot(const std::shared_ptr<AbstractRobot>& r) { robot_ = r; }
    std::shared_ptr<AbstractRobot> robot() const { return robot_.lock(); }

    // Pushes the direction, turns the robot and puts that direction's move function in its slot.
    void moveLeft(AbstractRobot& robot);
    void moveRight(AbstractRobot& robot);
    void moveUp(AbstractRobot& robot);
    void moveDown(AbstractRobot& robot);
    // Releases a direction: the robot goes on the way still held last, or stands.
    void moveStop(AbstractRobot& robot, const std::string& direction);
    void bomb_down(AbstractRobot& robot);
    void bomb_up(AbstractRobot& robot);

    // The move and fire listener pairs on (off) the source of presses.
    virtual void start();
    void stop();
    void startMoveListener();
    virtual void stopMoveListener();
    void startBombHandler();
    void stopBombHandler();
    virtual void dispose();

protected:
    // A press and a release listener, put on and taken off the source together.
    struct ListenerPair {
        rt::Listener down, up;
    };
    // Where the presses come from (the source and its press and release event types) and the
    // listeners of each kind. Until it is set, starting and stopping change nothing.
    void setSource(rt::EventDispatcher* source, std::string downType, std::string upType,
                   ListenerPair move, ListenerPair fire, ListenerPair remember);
    // The remembering pair (rememberDown / rememberUp) on or off the source.
    void listenToRemember(bool on);
    void dropSource() { source_.reset(); }

    // Shared by both sources: the parked move function follows every direction press and
    // release, also while moving is stopped, so a stopped robot walks on the way still held.
    void rememberDown(const std::string& direction);
    void rememberUp(const std::string& direction);

private:
    void push(AbstractRobot& robot, const std::string& direction);
    void listen(bool on, const ListenerPair& pair);

    std::weak_ptr<AbstractRobot> robot_;
    rt::WeakRef<rt::EventDispatcher> source_;
    std::string downType_, upType_;
    ListenerPair move_, fire_, remember_;
};

}  // namespace tonvex
