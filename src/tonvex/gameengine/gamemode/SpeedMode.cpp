#include "tonvex/gameengine/gamemode/SpeedMode.h"

#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"

namespace tonvex {

void SpeedMode::initMap() {
    auto run = game();
    if (!run) return;
    auto& list = *run->mapPropArr;
    list.assign(3, "FlamerProp");
    list.insert(list.end(), 3, "LaserGunProp");
    list.insert(list.end(), 2, "BowlingBallProp");
}

void SpeedMode::end() {
    auto run = game();
    // Once the level is decided the run is being taken down: no new robot.
    if (!run || gameEnded || !run->deadRobotPlayer) return;
    run->deadRobotPlayer->reStartRobot();
}

int SpeedMode::count(const AbstractPlayer& player) const {
    return player.killNum();
}

int SpeedMode::modePoints(const AbstractPlayer& player) const {
    return player.killNum() * unitPoint() + player.scoreData() * CHECK_POINT_POINT;
}

}  // namespace tonvex
