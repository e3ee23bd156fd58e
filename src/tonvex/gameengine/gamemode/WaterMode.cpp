/*
 * Gives the level a fixed item list and counts players by knock-outs.
 */
#include "tonvex/gameengine/gamemode/WaterMode.h"

#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"

namespace tonvex {

void WaterMode::initMap() {
    auto run = game();
    if (!run) return;
    auto& list = *run->mapPropArr;
    // The list belongs to the run; without the clear a second fill would leave 36 entries, not 18.
    list.clear();
    for (const char* kind : {"FlamerProp", "LaserGunProp", "GrenadeProp", "LauncherProp",
                             "BowlingBallProp", "SpeedProp"})
        list.insert(list.end(), 3, kind);
}

int WaterMode::count(const AbstractPlayer& player) const {
    return player.killNum();
}

}  // namespace tonvex
