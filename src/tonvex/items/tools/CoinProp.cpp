/*
 * Counts a picked-up coin on the robot's model and, in collect mode, on the player's score too.
 */
#include "tonvex/items/tools/CoinProp.h"

#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"

namespace tonvex {

void CoinProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (!robot || !robot->model) return;
    // With no game or no player the point is skipped, but the coin still counts.
    auto run = game();
    auto player = robot->player();
    if (run && player && run->gameMode == GameModeConst::COLLECT_MODE)
        player->scoreData(player->scoreData() + 1);
    robot->model->coinsNum += 1;
}

}  // namespace tonvex
