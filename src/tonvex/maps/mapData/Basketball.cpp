/*
 * Feeds the shared set-up with first block frame 49, 5 fixed and 4 unfixed props, and a reader on
 * the same builder.
 */
#include "tonvex/maps/mapData/Basketball.h"

#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/mapData/BasketballMapData.h"

namespace tonvex {

Basketball::Basketball(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run)
    : AbstractMapSet(builder, run, GameModeConst::BASKETBALL_STAGE) {
    setUp({"BackGround_Basketball", 49, 5, 4}, std::make_shared<BasketballMapData>(builder, run));
}

}  // namespace tonvex
