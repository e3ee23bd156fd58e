#pragma once
#include "tonvex/items/vehicle/SpeedModeRide.h"

namespace tonvex {

// The race ride of the shop stage: a motorcycle.
class MotoCycleInSpeedMode : public SpeedModeRide {
public:
    static constexpr const char* NAME = "MotoCycleInSpeedMode";
    using SpeedModeRide::SpeedModeRide;

protected:
    const char* vehicle() const override { return "_Plane"; }
    double baseFactor() const override { return 2.3; }
};

}  // namespace tonvex
