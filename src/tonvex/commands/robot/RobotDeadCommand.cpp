/*
 * Knocks a robot out in two steps. execute() runs knockOut(), counts it in the run's tally and
 * registers closing() with the engine's dead handlers. closing() then returns early until
 * clipEnded() accepts the body clip, removes its own handler and calls afterClip(), which settles
 * the mode's losses and passes the robot to the run. Subclasses change the three virtual steps and
 * keep this order.
 */
#include "tonvex/commands/robot/RobotDeadCommand.h"

#include <cmath>

#include "runtime/display/MovieClip.h"
#include "runtime/utils/Random.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

RobotDeadCommand::RobotDeadCommand(std::shared_ptr<AbstractRobot> robot)
    : robot_(std::move(robot)) {}

void RobotDeadCommand::execute() {
    // A robot already in DEAD is skipped, so it is neither tallied again nor given a second
    // closing step.
    if (!robot_ || !robot_->model || robot_->model->state == RobotState::DEAD) return;
    knockOut(*robot_);
    auto run = robot_->game.lock();
    if (run) ++run->tally.knockOuts;
    // The hit rule drops its pointer to this command right after execute(), so the handler has to
    // own the command until closing() is done.
    if (run && run->gameEngine)
        run->gameEngine->addDeadHandler(GameEngine::owning(
            std::static_pointer_cast<RobotDeadCommand>(strongRef()), &RobotDeadCommand::closing));
}

void RobotDeadCommand::knockOut(AbstractRobot& robot) {
    if (auto player = robot.player())
        player->robotDead();
    else
        robot.kill();
}

bool RobotDeadCommand::clipEnded(const rt::MovieClip& clip) const {
    return clip.currentFrame() >= clip.totalFrames() - 1;
}

void RobotDeadCommand::closing() {
    // Removing the handler may drop the last other reference to this command, and robot_ is still
    // used after that.
    auto hold = strongRef();
    auto robot = robot_;
    auto clip = robot && robot->view ? robot->view->bodyClip() : nullptr;
    // A robot without a body clip has nothing to wait for and closes at once.
    if (clip && !clipEnded(*clip)) return;
    auto run = robot ? robot->game.lock() : nullptr;
    if (run && run->gameEngine) run->gameEngine->removeDeadHandler(GameEngine::key(this));
    // afterClip() uses the run without a null check, so it is called only while the game still
    // exists.
    if (robot && robot->model && run) afterClip(*robot);
    robot_.reset();
}

void RobotDeadCommand::afterClip(AbstractRobot& robot) {
    auto run = robot.game.lock();
    auto board = run ? run->map : nullptr;
    auto player = robot.player();
    if (run->gameMode != GameModeConst::ARCADE_MODE) dropItems(robot);
    if (run->gameMode == GameModeConst::COLLECT_MODE && board)
        board->createCoins(robot.loseHalfCoins());
    if (run->gameMode == GameModeConst::PAINTING_MODE && board && player) {
        board->clearPlayerPaintedGrid(player);
        player->scoreData(0);
    }
    run->deleRobot(robot_);
}

// Each gathered power-up comes back on a random free cell, and up to two kill-mode weapons.
void RobotDeadCommand::dropItems(AbstractRobot& robot) {
    auto run = robot.game.lock();
    // A copy, so the loop does not depend on what happens to propArr meanwhile.
    const auto gathered = robot.model->propArr;
    for (const auto& item : gathered) {
        if (!item) continue;
        if (auto cell = item->containerMove())
            AbstractItem::create(item->kind(), run, cell->x, cell->y);
    }
    auto& weapons = robot.model->weaponPropArr;
    for (int i = 0; i < 2 && !weapons.empty(); ++i) {
        // With 3 weapons and a draw of 0.5, floor(1.5) picks index 1; min() keeps the index inside
        // the list.
        const auto at = std::min(static_cast<std::size_t>(std::floor(
                                     rt::random() * static_cast<double>(weapons.size()))),
                                 weapons.size() - 1);
        auto weapon = weapons[at];
        auto cell = weapon ? weapon->containerMove() : std::nullopt;
        // No cell found: the weapon stays in the list, and one of the two tries is used up.
        if (!cell) continue;
        AbstractItem::create(weapon->kind(), run, cell->x, cell->y);
        weapons.erase(weapons.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void RobotDeadCommand::dispose() {
    AbstractCommand::dispose();
    robot_.reset();
}

}  // namespace tonvex
