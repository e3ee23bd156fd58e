#pragma once
#include <memory>

#include "runtime/geom/Point.h"
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

class WaterBomb;

// A water gun: sprays along the facing for as long as the fire key is held, one use a frame,
// pushing the robots in the jet away. The robot stands while it sprays but keeps its fire key,
// so that the key's release ends the spray.
class WaterGunProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "WaterGunProp";
    static constexpr const char* FIRE_CHILD = "fire_Play";

    using AbstractWeapon::AbstractWeapon;
    ~WaterGunProp() override;

    void setNum() override { _propNum = 25; }
    void bombDown() override;
    void bombUp() override;
    void robotMoveStop() override;
    void robotMoveStart() override;
    // Ends the spray and the weapon.
    void weaponUseup();
    void dispose() override;

    // The gun point and a point one cell further along the facing, of the current press.
    const rt::Point& firePos() const { return gunPoint_; }
    rt::Point laserDirect() const;
    const std::shared_ptr<rt::MovieClip>& fireMc() const { return fireMc_; }
    const std::shared_ptr<WaterBomb>& waterBomb() const { return waterBomb_; }

protected:
    void initWeapon() override;
    void initPlayPos() override;

private:
    rt::Point gunPoint_;
    std::shared_ptr<rt::MovieClip> fireMc_;
    std::shared_ptr<WaterBomb> waterBomb_;
};

}  // namespace tonvex
