#pragma once
#include "tonvex/items/vehicle/SpeedModeRide.h"

namespace tonvex {

// The race ride of the city stage: a car; it scores like a pick-up and takes the shield art off.
class CarInSpeedMode : public SpeedModeRide {
public:
    static constexpr const char* NAME = "CarInSpeedMode";
    using SpeedModeRide::SpeedModeRide;

protected:
    const char* vehicle() const override { return "_Car"; }
    double baseFactor() const override { return 2.2; }
    bool isRidden() const override { return true; }
};

}  // namespace tonvex
