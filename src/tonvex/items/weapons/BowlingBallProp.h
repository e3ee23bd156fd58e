#pragma once
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

// Two bowling balls: a throw clip while the robot stands still, then on its last frame a ball
// rolls off along the facing and the robot is released.
class BowlingBallProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "BowlingBallProp";

    using AbstractWeapon::AbstractWeapon;

    void setNum() override { _propNum = 27; }
    void bombDown() override;

protected:
    void initWeapon() override;
    void initPlayPos() override;
};

}  // namespace tonvex
