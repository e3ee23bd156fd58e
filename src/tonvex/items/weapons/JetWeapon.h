#pragma once
#include <memory>
#include <string>

#include "runtime/geom/Point.h"
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace tonvex {

// A weapon whose use is a jet growing from the gun point along the facing: the flame thrower
// and the water gun. The play clip (name + facing + "_Play") with its growing child
// "fire_Play", and the held art's "gunpoint", are the art's duty: missing, they are an error.
class JetWeapon : public AbstractWeapon {
public:
    static constexpr const char* FIRE_CHILD = "fire_Play";

    using AbstractWeapon::AbstractWeapon;

    // The gun point of the current use, in the holder's container.
    const rt::Point& firePos() const { return gunPoint_; }
    // The growing jet of the current use.
    const std::shared_ptr<rt::MovieClip>& fireMc() const { return fireMc_; }

protected:
    // Before a use: the holder's play clip must exist, and the gun point is read off the held
    // art. `what` names the jet in the error.
    void aim(const std::string& what);
    // Once the play clip is made: its growing child is taken and the clip put at the gun point.
    void takeJet(const std::string& what);

    std::shared_ptr<rt::MovieClip> fireMc_;

private:
    std::string playName() const;

    rt::Point gunPoint_;
};

}  // namespace tonvex
