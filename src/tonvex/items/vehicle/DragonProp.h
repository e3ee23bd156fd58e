#pragma once
#include "tonvex/items/vehicle/Vehicle.h"

namespace tonvex {

// The dragon: the slowest ride; running into a breakable box breaks it, and the rider then
// stands for the stop time while it blinks.
class DragonProp : public Vehicle {
public:
    static constexpr const char* NAME = "DragonProp";
    static constexpr int STOP_TIME = 15;  // half a second

    using Vehicle::Vehicle;
    void setNum() override { _propNum = 43; }
    // The bump into a blocked cell.
    void crash(int x, int y);

protected:
    Kind kind() const override { return {"getDragon", "_Dragon", "dragon", true}; }
    void install(AbstractRobot& robot) override;
};

}  // namespace tonvex
