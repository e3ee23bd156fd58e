#pragma once
#include <memory>

#include "runtime/geom/Point.h"
#include "tonvex/items/weapons/JetWeapon.h"

namespace tonvex {

class WaterBomb;

// A water gun: sprays along the facing for as long as the fire key is held, one use a frame,
// pushing the robots in the jet away. The robot stands while it sprays but keeps its fire key,
// so that the key's release ends the spray.
class WaterGunProp : public JetWeapon {
public:
    static constexpr const char* NAME = "WaterGunProp";

    using JetWeapon::JetWeapon;
    ~WaterGunProp() override;

    void setNum() override { _propNum = 25; }
    void bombDown() override;
    void bombUp() override;
    void robotMoveStop() override;
    void robotMoveStart() override;
    // Ends the spray and the weapon.
    void weaponUseup();
    void dispose() override;

    // A point one cell past the gun point along the facing, of the current press.
    rt::Point laserDirect() const;
    const std::shared_ptr<WaterBomb>& waterBomb() const { return waterBomb_; }

protected:
    void initWeapon() override;
    void initPlayPos() override;

private:
    std::shared_ptr<WaterBomb> waterBomb_;
};

}  // namespace tonvex
