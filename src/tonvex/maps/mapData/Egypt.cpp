/*
 * Hands the base set-up first block frame 97, 4 fixed and 4 unfixed props, and the reader that
 * pairs quicksand.
 */
#include "tonvex/maps/mapData/Egypt.h"

#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/mapData/EgyptMapData.h"

namespace tonvex {

Egypt::Egypt(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run)
    : AbstractMapSet(builder, run, GameModeConst::EGYPT_STAGE) {
    setUp({"BackGround_Egypt", 97, 4, 4}, std::make_shared<EgyptMapData>(builder, run));
}

}  // namespace tonvex
