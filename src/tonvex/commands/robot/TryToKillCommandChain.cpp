/*
 * Decides what a hit does to a robot. Damage sources enter through hitBy() or hitCell(), which
 * credit the striker, or call execute() directly when nobody is to be credited. execute() sends
 * race mode to raceHit(); otherwise it tries the ride, then the shield, then the knock-out, and
 * stops at the first that applies. What takes time is left to commands in the robot's in-engine
 * chain: SpeedCommand for the race pause, CountVehicleCommand for the crash and
 * InvincibilityCommand for the blinking that follows.
 */
#include "tonvex/commands/robot/TryToKillCommandChain.h"

#include <vector>

#include "runtime/display/MovieClip.h"
#include "tonvex/GameModel.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/robot/InvincibilityCommand.h"
#include "tonvex/commands/robot/RobotCommand.h"
#include "tonvex/commands/robot/RobotDeadCommand.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/RobotState.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

namespace {

// Race mode: the robot stands still for the difficulty's pause, then runs on.
class SpeedCommand : public RobotCommand {
public:
    explicit SpeedCommand(const std::shared_ptr<AbstractRobot>& robot)
        : RobotCommand(robot),
          pause_(XmlManager::integer("SpeedMode/pauseTime", GameModel::difficulty())) {}
    std::string name() const override { return "SpeedCommand"; }
    void execute() override {
        auto robot = this->robot();
        if (!robot || !robot->model) return;
        // With a pause of 10, runs 1 to 11 count and run 12 gives back the speed that raceHit()
        // set to 0.
        if (count_ > pause_) {
            robot->model->velocity = robot->model->robotVelocity;
            leaveChain();
        } else {
            ++count_;
        }
    }

private:
    int count_ = 0;
    int pause_;
};

// The ride's crash: when its animation is about done the robot walks on foot again, blinking.
class CountVehicleCommand : public RobotCommand {
public:
    using RobotCommand::RobotCommand;
    std::string name() const override { return "CountVehicleCommand"; }
    void execute() override {
        auto robot = this->robot();
        if (!robot || !robot->view || !robot->controller) return;
        auto clip = robot->view->bodyClip();
        // A robot without a body clip does not wait and goes back on foot at once.
        if (clip && clip->currentFrame() < clip->totalFrames() - 1) return;
        robot->controller->robotMoveStart();
        robot->controller->robotBombStart();
        robot->controller->resetStage();
        // Added directly and not through protect(), because execute() already cleared isExist when
        // the crash began.
        if (auto chain = robot->inEngineArr())
            chain->addCommand(std::make_shared<InvincibilityCommand>(
                robot, TryToKillCommandChain::PROTECTION_FRAMES));
        leaveChain();
    }
};

}  // namespace

TryToKillCommandChain::TryToKillCommandChain(std::shared_ptr<AbstractRobot> robot)
    : robot_(std::move(robot)) {}

void TryToKillCommandChain::hitBy(const std::shared_ptr<AbstractRobot>& striker,
                                  const std::shared_ptr<AbstractRobot>& victim) {
    if (!victim || !victim->model || victim->model->state == RobotState::DEAD || !victim->isExist)
        return;
    // Decided before execute() runs, while the ride and the shield are still as the hit found
    // them.
    if (striker && victim->model->vehicle.empty() && !victim->model->shieldObj)
        striker->bombRobotScore();
    TryToKillCommandChain(victim).execute();
}

void TryToKillCommandChain::hitCell(const std::shared_ptr<AbstractRobot>& striker, const Map& board,
                                    int x, int y) {
    if (Map::isOutofScene(x, y)) return;
    // a copy: every hit may change the cell's list
    const std::vector<std::shared_ptr<AbstractRobot>> standing = board.getRobot(x, y);
    // Spares the striker itself; with a null striker everyone in the cell is hit.
    for (const auto& r : standing)
        if (r != striker) hitBy(striker, r);
}

bool TryToKillCommandChain::useShield(AbstractRobot& robot) {
    // Anything in shieldObj that is not a ShieldProp absorbs nothing, and the hit goes on.
    auto shield = std::dynamic_pointer_cast<ShieldProp>(robot.model->shieldObj);
    if (!shield) return false;
    SoundManger::getInstance()->creatSound("useNombril");
    shield->addUseNum();
    InvincibilityCommand::protect(robot_, PROTECTION_FRAMES);
    return true;
}

void TryToKillCommandChain::raceHit(AbstractRobot& robot) {
    // In a race the shield comes first and saves the robot the pause; a ride plays no part, and
    // nobody is knocked out.
    if (useShield(robot)) return;
    // Stays 0 until SpeedCommand restores it from robotVelocity, so the two belong together.
    robot.model->velocity = 0;
    if (auto chain = robot.inEngineArr()) chain->addCommand(std::make_shared<SpeedCommand>(robot_));
    InvincibilityCommand::protect(robot_, PROTECTION_FRAMES);
}

void TryToKillCommandChain::execute() {
    if (!robot_ || !robot_->model || !robot_->controller || !robot_->view) return;
    // A sheep has no player to tell and no chains for a hit: hits pass it by.
    if (dynamic_cast<const SheepRobot*>(robot_.get())) return;
    auto& robot = *robot_;
    auto& model = *robot.model;
    // Must come before the isExist and DEAD tests, which do not apply in race mode. hitBy() and
    // GetFireCommand test isExist before they get here.
    if (GameModel::gameMode() == GameModeConst::SPEED_MODE) return raceHit(robot);
    if (!robot.isExist || model.state == RobotState::DEAD) return;
    if (!model.vehicle.empty()) {
        robot.controller->robotMoveStop();
        robot.controller->robotBombStop();
        if (auto chain = robot.inEngineArr())
            chain->addCommand(std::make_shared<CountVehicleCommand>(robot_));
        // Stays false through the crash and the blinking after it, so further hits in that time
        // are ignored; the end of the InvincibilityCommand sets it again.
        robot.isExist = false;
        if (auto clip = robot.view->bodyClip()) {
            if (auto crash = clip->timeline().frameOfLabel("dead"))
                clip->gotoAndPlay(*crash);
            else
                clip->play();
        }
        // The robot's own speed is back in place before CountVehicleCommand lets it move again.
        model.velocity = model.robotVelocity;
        return;
    }
    if (useShield(robot)) return;
    robot.moveFunc(robot.controller->nullFunction());
    // Has to be owned by a shared_ptr, since RobotDeadCommand calls strongRef() on itself. This
    // class does not, so hitBy() can run it as a temporary.
    std::make_shared<RobotDeadCommand>(robot_)->execute();
}

}  // namespace tonvex
