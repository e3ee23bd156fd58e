#pragma once
#include <memory>

#include "tonvex/CellPos.h"
#include "tonvex/bombs/AbstractBomb.h"

namespace tonvex {

class JetWeapon;

// The reach of a jet weapon's jet (the flame, the spray): as long as its growing art has got
// along the shooter's facing, drawn `full` pixels long at scale 1. Never in a cell.
class JetBomb : public AbstractBomb {
public:
    JetBomb(const std::shared_ptr<Game>& game, const std::shared_ptr<JetWeapon>& gun, double full);

    void dispose() override;

    CellPos direction() const;
    // The jet's length in board pixels: its growing child's extent along the facing times the
    // play clip's scale on that axis; 0 once the use has ended.
    double length() const;

protected:
    std::shared_ptr<JetWeapon> gun() const { return gun_.lock(); }
    // Where the tip cell (x, y) holds a box that cannot break, or lies off the board (a fixed
    // wall there), the play clip is scaled along the jet to end at that cell's near edge.
    void clampAtWall(int x, int y);

private:
    std::weak_ptr<JetWeapon> gun_;
    double full_;
};

}  // namespace tonvex
