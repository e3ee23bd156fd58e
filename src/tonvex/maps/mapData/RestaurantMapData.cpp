/*
 * Draws wall variants from 2 to 3 without asking the builder, so changing the 4 fixed props passed
 * by Restaurant does not affect them.
 */
#include "tonvex/maps/mapData/RestaurantMapData.h"

#include "tonvex/utils/MathTool.h"

namespace tonvex {

RestaurantMapData::RestaurantMapData(const std::shared_ptr<MapMaster>& builder,
                                     const std::shared_ptr<Game>& run)
    : AbstractMapData(builder, run, {"RestaurantStage1", "RestaurantStage2", "RestaurantStage3"}) {}

int RestaurantMapData::drawWallVariant() {
    return MathTool::randomInt(2, 3);
}

}  // namespace tonvex
