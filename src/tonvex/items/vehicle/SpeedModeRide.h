#pragma once
#include <string>

#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// A race ride: handed to every robot of a race at each spawn (and picked up again from its
// start cell), it sets the ride art and the robot's velocity from the race tuning, where
// computer robots may ride faster than human ones. It has no power and is never lost.
class SpeedModeRide : public AbstractItem {
public:
    using AbstractItem::AbstractItem;

    void setNum() override { _propNum = 8; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;

    // The race ride class of a stage, empty for a stage without one.
    static std::string ofStage(const std::string& stage);
    // The ride's velocity for a human or a computer robot on the settings' difficulty.
    double velocityFor(bool human) const;

protected:
    // The ride suffix of the body art, the velocity before the race factor, and whether the
    // ride scores like a pick-up and takes the shield art off.
    virtual const char* vehicle() const = 0;
    virtual double baseFactor() const = 0;
    virtual bool isRidden() const { return false; }
};

}  // namespace tonvex
