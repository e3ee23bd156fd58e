#pragma once
#include <memory>

#include "tonvex/bombs/JetBomb.h"

namespace tonvex {

class FlamerProp;

// The reach of one flame of the flame thrower: its length is that of the growing flame art
// along the facing, its tip the cell at that length from the shooter's cell.
class ThrowerFire : public JetBomb {
public:
    static constexpr int FIRE_LENGTH = 3;

    ThrowerFire(const std::shared_ptr<Game>& game, const std::shared_ptr<FlamerProp>& thrower);

    // One frame of the flame: clamped at a box that cannot break (or the board's edge), the
    // tip cell hit.
    void shootFire();

    // The tip cell; the sum is truncated, so facing left or up a part cell reaches further.
    int xGrid() const override;
    int yGrid() const override;
};

}  // namespace tonvex
