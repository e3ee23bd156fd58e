#pragma once
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

// The hammer: two swings, each striking the cell ahead and the robot's own cell once the swing
// clip is nearly over. The held art is off the display while a swing plays.
class HammerProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "HammerProp";

    using AbstractWeapon::AbstractWeapon;
    void setNum() override { _propNum = 15; }
    void bombDown() override;
    void robotMoveStop() override { freeze(true); }

protected:
    void initWeapon() override;
    void initPlayPos() override;
};

}  // namespace tonvex
