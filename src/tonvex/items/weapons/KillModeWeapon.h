#pragma once
#include "tonvex/items/weapons/HammerProp.h"

namespace tonvex {

// The kill mode's base weapon: a hammer that never runs out, attached to every robot at each
// spawn and never laid on the board. Its counter shows no number, and it is not recorded for
// the knock-out drop. Disposing it only puts it away: the same instance comes back whenever a
// picked-up weapon is used up.
class KillModeWeapon : public HammerProp {
public:
    static constexpr const char* NAME = "KillModeWeapon";

    using HammerProp::HammerProp;
    // Name, uses and play positions only: no cell, no icon.
    void init(int x, int y) override;
    void setProp() override {}
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
    void changeUseNum() override { setTimesText(""); }

protected:
    void addWeaponProp() override {}
};

}  // namespace tonvex
