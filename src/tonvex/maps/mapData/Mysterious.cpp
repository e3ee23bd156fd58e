/*
 * Begins its block frames at 1, with 4 fixed and 5 unfixed props, and passes a fresh reader to the
 * base set-up.
 */
#include "tonvex/maps/mapData/Mysterious.h"

#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/mapData/MysteriousMapData.h"

namespace tonvex {

Mysterious::Mysterious(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run)
    : AbstractMapSet(builder, run, GameModeConst::MYSTERIOUS_STAGE) {
    setUp({"BackGround_Mysterious", 1, 4, 5}, std::make_shared<MysteriousMapData>(builder, run));
}

}  // namespace tonvex
