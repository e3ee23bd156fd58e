#pragma once
#include "tonvex/items/vehicle/SpeedModeRide.h"

namespace tonvex {

// The race ride of the water stage: a hovercraft.
class HooverCraftInSpeedMode : public SpeedModeRide {
public:
    static constexpr const char* NAME = "HooverCraftInSpeedMode";
    using SpeedModeRide::SpeedModeRide;

protected:
    const char* vehicle() const override { return "_Hoovercraft"; }
    double baseFactor() const override { return 1.6; }
};

}  // namespace tonvex
