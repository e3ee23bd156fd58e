#pragma once
#include "tonvex/items/vehicle/Vehicle.h"

namespace tonvex {

// The motorcycle: the fastest ride, with no power of its own; the shield art stays on.
class MotoCycle : public Vehicle {
public:
    static constexpr const char* NAME = "MotoCycle";

    using Vehicle::Vehicle;
    void setNum() override { _propNum = 40; }

protected:
    Kind kind() const override { return {"getPlane", "_Plane", "motocycle", false}; }
};

}  // namespace tonvex
