#pragma once
#include <memory>

#include "tonvex/items/weapons/JetWeapon.h"

namespace tonvex {

class ThrowerFire;

// Two flames along the facing, each as long as its "fire_Play" animation has grown (up to
// three cells); the tip hits what it reaches on every frame and burns through breakable
// boxes, and a box that cannot break cuts the flame at its near edge.
class FlamerProp : public JetWeapon {
public:
    static constexpr const char* NAME = "FlamerProp";

    using JetWeapon::JetWeapon;
    ~FlamerProp() override;

    void setNum() override { _propNum = 21; }
    void bombDown() override;
    void dispose() override;

    using JetWeapon::fireMc;
    void fireMc(std::shared_ptr<rt::MovieClip> clip) { fireMc_ = std::move(clip); }
    const std::shared_ptr<rt::MovieClip>& firePlayMc() const { return fireMc_; }
    const std::shared_ptr<ThrowerFire>& throwerFire() const { return fire_; }
    void throwerFire(std::shared_ptr<ThrowerFire> fire) { fire_ = std::move(fire); }

protected:
    void initWeapon() override;
    void initPlayPos() override;

private:
    std::shared_ptr<ThrowerFire> fire_;
};

}  // namespace tonvex
