#pragma once
#include <cmath>

#include "runtime/display/MovieClip.h"
#include "runtime/geom/Point.h"
#include "tonvex/CellPos.h"
#include "tonvex/TonvexConst.h"

namespace tonvex {

// The reach of a jet clip that grows along a facing from a gun point: the flame thrower's
// flame and the water gun's spray. `full` is the length the art is drawn for at scale 1.
class JetReach {
public:
    // The jet's length in board pixels: its growing child's extent along d times the clip's
    // scale on that axis.
    static double length(const rt::MovieClip& clip, const rt::DisplayObject& jet, CellPos d) {
        return d.x != 0 ? jet.width() * clip.scaleX() : jet.height() * clip.scaleY();
    }

    // Scales the clip along d so the jet ends at the near edge of the cell whose top-left is
    // (cellX, cellY); `gun` is the gun point, all in board pixels.
    static void clampAt(rt::MovieClip& clip, rt::Point gun, double cellX, double cellY, CellPos d,
                        double full) {
        constexpr double C = TonvexConst::GRID_WIDTH;
        if (d.x > 0) clip.setScaleX(std::abs(cellX - gun.x) / full);
        if (d.x < 0) clip.setScaleX(std::abs(cellX + C - gun.x) / full);
        if (d.y > 0) clip.setScaleY(std::abs(cellY - gun.y) / full);
        if (d.y < 0) clip.setScaleY(std::abs(cellY + C - gun.y) / full);
    }

    JetReach() = delete;
};

}  // namespace tonvex
