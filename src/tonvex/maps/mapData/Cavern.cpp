/*
 * Starts the block frames at 73 and gives 4 fixed and 5 unfixed props, with the vent-making
 * reader, to the base set-up.
 */
#include "tonvex/maps/mapData/Cavern.h"

#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/mapData/CavernMapData.h"

namespace tonvex {

Cavern::Cavern(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run)
    : AbstractMapSet(builder, run, GameModeConst::CAVERN_STAGE) {
    setUp({"BackGround_Cavern", 73, 4, 5}, std::make_shared<CavernMapData>(builder, run));
}

}  // namespace tonvex
