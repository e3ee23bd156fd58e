/*
 * Turns lava markers into vents with random delays and picks wall variants by drawing until one
 * fits.
 */
#include "tonvex/maps/mapData/CavernMapData.h"

#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/platform/LavaOrgan.h"
#include "tonvex/utils/MathTool.h"

namespace tonvex {

CavernMapData::CavernMapData(const std::shared_ptr<MapMaster>& builder,
                             const std::shared_ptr<Game>& run)
    : AbstractMapData(builder, run, {"CavernStage1", "CavernStage2", "CavernStage3"}) {}

int CavernMapData::drawWallVariant() {
    auto b = builder();
    int w = 0;
    // A 3 is thrown away and drawn again, so with a count of 4 only 2 or 4 comes out.
    do {
        w = MathTool::randomInt(2, b ? b->fixedPropNum : 4);
    } while (w == 3);
    return w;
}

bool CavernMapData::ownMarker(int x, int y, const std::string& marker) {
    if (marker != "lavaOrgan") return false;
    auto vent = LavaOrgan::create(run(), x, y);
    // Must follow create, whose init resets the delay to its default.
    vent->eruptDelay(MathTool::randomInt(5, 15));
    keep(vent);
    return true;
}

}  // namespace tonvex
