#pragma once
#include <memory>

#include "runtime/geom/Point.h"
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

class Laser;

// Two shots: a charge clip at the gun point, then a beam along the facing that hits every
// robot and item on the open cells it crosses and the first box, bomb or cart it meets. The
// robot stands still from the press until the beam is gone.
class LaserGunProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "LaserGunProp";

    using AbstractWeapon::AbstractWeapon;
    ~LaserGunProp() override;

    void setNum() override { _propNum = 20; }
    void bombDown() override;
    // One charge clip for every facing.
    std::shared_ptr<rt::MovieClip> createWeaponPlay() override;
    void dispose() override;

    const rt::Point& laserPos() const { return gunPoint_; }
    const rt::Point& laserDirect() const { return direct_; }
    void resetPlayMc();
    void renewRobot() { robotMoveStart(); }
    void countWeapon();

    // The shot in progress.
    std::shared_ptr<Laser> laser;

protected:
    void initWeapon() override;
    void initPlayPos() override;

private:
    rt::Point gunPoint_;
    rt::Point direct_;
};

}  // namespace tonvex
