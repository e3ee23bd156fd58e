#include "tonvex/gameengine/gamemode/CollectMode.h"

#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

int CollectMode::count(const AbstractPlayer& player) const {
    // A player without a robot (no lives left) counts 0.
    return player.robot() ? player.robot()->coinsNum() : 0;
}

}  // namespace tonvex
