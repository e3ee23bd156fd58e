#pragma once
#include "tonvex/items/vehicle/SpeedModeRide.h"

namespace tonvex {

// The race ride of the farm stage: a frog that does not jump; it scores like a pick-up and
// takes the shield art off.
class HorseInSpeedMode : public SpeedModeRide {
public:
    static constexpr const char* NAME = "HorseInSpeedMode";
    using SpeedModeRide::SpeedModeRide;

protected:
    const char* vehicle() const override { return "_Frog"; }
    double baseFactor() const override { return 1.4; }
    bool isRidden() const override { return true; }
};

}  // namespace tonvex
