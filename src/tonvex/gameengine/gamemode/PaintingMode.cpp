#include "tonvex/gameengine/gamemode/PaintingMode.h"

#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

int PaintingMode::count(const AbstractPlayer& player) const {
    // A player without a robot (no lives left) counts 0.
    return player.robot() ? player.robot()->paintedNum() : 0;
}

}  // namespace tonvex
