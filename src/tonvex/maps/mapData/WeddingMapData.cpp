/*
 * Wall variants come from a fixed draw between 2 and 3, independent of the 4 fixed props that
 * Wedding passes on.
 */
#include "tonvex/maps/mapData/WeddingMapData.h"

#include "tonvex/utils/MathTool.h"

namespace tonvex {

WeddingMapData::WeddingMapData(const std::shared_ptr<MapMaster>& builder,
                               const std::shared_ptr<Game>& run)
    : AbstractMapData(builder, run, {"WeddingStage1", "WeddingStage2", "WeddingStage3"}) {}

int WeddingMapData::drawWallVariant() {
    return MathTool::randomInt(2, 3);
}

}  // namespace tonvex
