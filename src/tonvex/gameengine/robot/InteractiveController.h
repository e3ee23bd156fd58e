#pragma once
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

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

    virtual void start() {}
    virtual void stop() {}
    virtual void startMoveListener() {}
    virtual void stopMoveListener() {}
    virtual void startBombHandler() {}
    virtual void stopBombHandler() {}
    virtual void dispose();

protected:
    // Shared by both sources: the parked move function follows every direction press and
    // release, also while moving is stopped, so a stopped robot walks on the way still held.
    void rememberDown(const std::string& direction);
    void rememberUp(const std::string& direction);

private:
    void push(AbstractRobot& robot, const std::string& direction);

    std::weak_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
