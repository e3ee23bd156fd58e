#pragma once
#include "tonvex/items/weapons/WaterGunProp.h"

namespace tonvex {

// The water mode's base weapon: a water gun that never runs out, attached to every robot at
// each spawn and never laid on the board. Its counter shows no number and it is not recorded
// for the knock-out drop; the same instance comes back whenever a picked-up weapon is used up.
class WaterModeWeapon : public WaterGunProp {
public:
    static constexpr const char* NAME = "WaterModeWeapon";

    using WaterGunProp::WaterGunProp;
    // Name, uses and play positions only: no cell, no icon.
    void init(int x, int y) override;
    void setProp() override {}
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
    void changeUseNum() override {}

protected:
    void initWeapon() override;
    void addWeaponProp() override {}
};

}  // namespace tonvex
