/*
 * Gives the base set-up first block frame 121, 4 fixed and 3 unfixed props, and a reader sharing
 * the same builder and run.
 */
#include "tonvex/maps/mapData/Restaurant.h"

#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/mapData/RestaurantMapData.h"

namespace tonvex {

Restaurant::Restaurant(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run)
    : AbstractMapSet(builder, run, GameModeConst::RESTAURANT_STAGE) {
    setUp({"BackGround_Restaurant", 121, 4, 3}, std::make_shared<RestaurantMapData>(builder, run));
}

}  // namespace tonvex
