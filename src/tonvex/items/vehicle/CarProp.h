#pragma once
#include "tonvex/items/vehicle/Vehicle.h"

namespace tonvex {

// The car: a fast ride with no power of its own.
class CarProp : public Vehicle {
public:
    static constexpr const char* NAME = "CarProp";

    using Vehicle::Vehicle;
    void setNum() override { _propNum = 41; }

protected:
    Kind kind() const override { return {"getCar", "_Car", "car", true}; }
};

}  // namespace tonvex
