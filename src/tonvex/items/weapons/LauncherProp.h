#pragma once
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

// Two rockets: a launch clip with the launcher hidden, then on its last frame a rocket leaves
// along the facing and the robot is released.
class LauncherProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "LauncherProp";

    using AbstractWeapon::AbstractWeapon;

    void setNum() override { _propNum = 16; }
    void bombDown() override;

protected:
    void initWeapon() override;
    void initPlayPos() override;
};

}  // namespace tonvex
