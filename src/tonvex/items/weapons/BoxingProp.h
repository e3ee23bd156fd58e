#pragma once
#include <memory>

#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

class BoxingPlayCommand;

// The power fist: two punches, each reaching up to two cells ahead. The play clip is chosen by
// how far the punch gets: "boxing" + facing + "_Play", then "_3" when the first cell stops it,
// "_2" when the second does.
class BoxingProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "BoxingProp";

    using AbstractWeapon::AbstractWeapon;
    void setNum() override { _propNum = 38; }
    void bombDown() override;
    void robotMoveStop() override { freeze(true); }
    std::shared_ptr<rt::MovieClip> createWeaponPlay() override;

protected:
    void initWeapon() override;
    void initPlayPos() override;

private:
    std::shared_ptr<BoxingPlayCommand> punch_;
};

}  // namespace tonvex
