#pragma once
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

// Two uses of two stars each, thrown along the facing 15 frames apart; the robot stands still
// until the second has left.
class NinjialProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "NinjialProp";

    using AbstractWeapon::AbstractWeapon;

    void setNum() override { _propNum = 37; }
    void bombDown() override;
    // The stars need no throw clip: an empty one stands in for it.
    std::shared_ptr<rt::MovieClip> createWeaponPlay() override;

protected:
    void initWeapon() override;
    void initPlayPos() override;
};

}  // namespace tonvex
