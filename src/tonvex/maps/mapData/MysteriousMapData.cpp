/*
 * Puts a plant at the centre anchor and draws wall variants from 2 up to the builder's fixed prop
 * count, or 4 when the builder is gone.
 */
#include "tonvex/maps/mapData/MysteriousMapData.h"

#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/platform/Piranha.h"
#include "tonvex/utils/MathTool.h"

namespace tonvex {

MysteriousMapData::MysteriousMapData(const std::shared_ptr<MapMaster>& builder,
                                     const std::shared_ptr<Game>& run)
    : AbstractMapData(builder, run, {"MysteriousStage1", "MysteriousStage2", "MysteriousStage3"}) {}

int MysteriousMapData::drawWallVariant() {
    auto b = builder();
    return MathTool::randomInt(2, b ? b->fixedPropNum : 4);
}

void MysteriousMapData::centerProp(int x, int y) {
    // Only this step needs the builder; the plant is made either way.
    if (auto b = builder()) b->setMidBox(x, y);
    keep(Piranha::create(run(), x, y));
}

}  // namespace tonvex
