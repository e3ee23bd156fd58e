/*
 * Sets up the race brain's state table and fills its perceptions from the run and the board
 * instead of a scan around the robot. The states read the resulting lists between scans, so each
 * scan has to leave all of them in a defined condition. Attacks queue danger cells between scans,
 * and the next scan publishes them.
 */
#include "tonvex/gameengine/ai/SpeedAIControl.h"

#include "runtime/utils/Random.h"
#include "tonvex/GameModel.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/FSMMachine.h"
#include "tonvex/gameengine/ai/state/StateEvade.h"
#include "tonvex/gameengine/ai/state/StateFree.h"
#include "tonvex/gameengine/ai/state/StateSpeed.h"
#include "tonvex/gameengine/gamemode/Difficulty.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/CheckPoint.h"

namespace tonvex {

// The rate is fixed here from the difficulty in force at construction; a later change of
// difficulty does not reach an existing brain.
SpeedAIControl::SpeedAIControl(int answerTime, std::vector<std::string> allowedItems,
                               double randomActionNum)
    : FSMAIControl(answerTime, std::move(allowedItems), randomActionNum),
      attackPersonRate(GameModel::difficulty() == Difficulty::HARD ? HARD_ATTACK_PERSON_RATE
                                                                   : ATTACK_PERSON_RATE) {}

std::shared_ptr<SpeedAIControl> SpeedAIControl::create(const std::shared_ptr<AbstractRobot>& robot,
                                                       int answerTime,
                                                       std::vector<std::string> allowedItems,
                                                       double randomActionNum,
                                                       const std::string& /*difficulty*/) {
    return make<SpeedAIControl>(robot, answerTime, std::move(allowedItems), randomActionNum);
}

void SpeedAIControl::initStates() {
    speedState = std::make_shared<StateSpeed>(*this);
    // The base set-up has to come first, because the lines below edit the machine it fills. The
    // free and evade states are then removed, and the default is set last so that it does not
    // point at a removed state.
    FSMAIControl::initStates();
    machine->addState(StateSpeed::STATE_NAME, speedState);
    machine->deleteState(StateFree::STATE_NAME);
    machine->deleteState(StateEvade::STATE_NAME);
    machine->setDefaultState(speedState);
}

void SpeedAIControl::updatePerceptions() {
    targetCheckPoint.reset();
    // Drawn once per scan, so one scan never mixes the two rules: at a rate of 0.7, about seven
    // scans in ten list human robots only.
    const bool humansOnly = rt::random() < attackPersonRate;
    std::vector<CellPos> enemies;
    auto run = game.lock();
    if (run && robot) {
        for (const auto& other : run->robots) {
            if (!other || other == robot || !other->isExist || !other->view) continue;
            if (humansOnly && !dynamic_cast<const PersonRobot*>(other.get())) continue;
            const CellPos cell{other->view->xGrid(), other->view->yGrid()};
            // Pushed or carried past the edge, a robot is nowhere to strike at.
            if (!Map::isOutofScene(cell.x, cell.y)) enemies.push_back(cell);
        }
    }
    auto board = map.lock();
    if (board && robot && robot->model) {
        const int self = robot->model->robotNum;
        for (const auto& point : board->checkPoint) {
            if (!point) continue;
            for (const auto& member : point->checkPointArr) {
                auto candidate = member.lock();
                // The first match in board order wins, not the nearest. With no match the target
                // stays null from the reset above.
                if (candidate && candidate->isShow() && candidate->owner() == self) {
                    targetCheckPoint = std::move(candidate);
                    break;
                }
            }
            // The inner break leaves only the member loop; this one ends the walk over the points.
            if (targetCheckPoint) break;
        }
    }
    // Queued danger lasts for one scan: the next one replaces it with whatever was queued in the
    // meantime, possibly nothing.
    dangerArr = std::move(dangerArrAttack);
    dangerArrAttack.clear();
    otherRobotArr = std::move(enemies);
    propArr.clear();
    boxArr.clear();
    freeArr.clear();
}

}  // namespace tonvex
