#pragma once
#include <memory>
#include <string>

#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// A ride picked up from the board: the robot's body art gets the ride's suffix, its velocity
// becomes the ride's (the game data's robotSpeed value times the ride's factor), and the ride
// takes the next hit in place of the robot's life. A second ride replaces the first. The ride
// lives on after its pick-up only as long as a power of it is installed on the robot.
class Vehicle : public AbstractItem {
public:
    using AbstractItem::AbstractItem;
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;

    // The rider; none before the pick-up.
    std::shared_ptr<AbstractRobot> rider() const { return rider_.lock(); }
    // The velocity a ride gives, from the game data.
    double rideVelocity() const;

protected:
    struct Kind {
        const char* sound;    // played at the pick-up
        const char* suffix;   // the body art's ride suffix (the model's vehicle)
        const char* factor;   // attribute of the game data's rides element
        bool takesShieldArt;  // off until a ride clip with "hand2" shows it again
    };
    virtual Kind kind() const = 0;
    // The ride's power, installed on the rider once mounted.
    virtual void install(AbstractRobot&) {}

private:
    std::weak_ptr<AbstractRobot> rider_;
};

}  // namespace tonvex
