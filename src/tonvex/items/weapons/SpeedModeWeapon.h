#pragma once
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

// The race's base weapon: it holds the fire key and does nothing with it, so no robot bombs in
// a race. Attached at each spawn, never laid on the board, its counter empty.
class SpeedModeWeapon : public AbstractWeapon {
public:
    static constexpr const char* NAME = "SpeedModeWeapon";

    using AbstractWeapon::AbstractWeapon;
    // Name, uses and play positions only: no cell, no icon.
    void init(int x, int y) override;
    void setProp() override {}
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
    void bombDown() override {}

protected:
    void initWeapon() override;
    void initPlayPos() override;
    void addWeaponProp() override {}
};

}  // namespace tonvex
