/*
 * Sets the first block frame to 25 with 4 fixed and 4 unfixed props, then leaves the reader to the
 * base set-up.
 */
#include "tonvex/maps/mapData/Wedding.h"

#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/mapData/WeddingMapData.h"

namespace tonvex {

Wedding::Wedding(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run)
    : AbstractMapSet(builder, run, GameModeConst::WEDDING_STAGE) {
    setUp({"BackGround_Wedding", 25, 4, 4}, std::make_shared<WeddingMapData>(builder, run));
}

}  // namespace tonvex
