/*
 * Counts runs in the robot's in-engine chain while flashing its container, then makes the robot
 * hittable again and leaves the chain. protect() is the usual way in, since it clears isExist
 * before the count starts.
 */
#include "tonvex/commands/robot/InvincibilityCommand.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"

namespace tonvex {

InvincibilityCommand::InvincibilityCommand(const std::shared_ptr<AbstractRobot>& robot,
                                           int totalFrames)
    : RobotCommand(robot), _totalFrames(totalFrames) {
    // The robot's whole container flashes, so ride, shield and weapon art blink with the body.
    if (robot && robot->view) target_ = robot->view->container();
}

void InvincibilityCommand::protect(const std::shared_ptr<AbstractRobot>& robot, int frames) {
    if (!robot) return;
    robot->isExist = false;
    if (auto chain = robot->inEngineArr())
        chain->addCommand(std::make_shared<InvincibilityCommand>(robot, frames));
}

void InvincibilityCommand::offsets(double value, bool add) {
    auto target = target_.lock();
    if (!target) return;
    // ct is a copy, so the changed offsets show only after setColorTransform() puts them back.
    auto ct = target->colorTransform();
    for (double* o : {&ct.redOffset, &ct.greenOffset, &ct.blueOffset})
        *o = add ? *o + value : value;
    target->setColorTransform(ct);
}

void InvincibilityCommand::execute() {
    auto robot = this->robot();
    if (!robot) return;
    // With a limit of 80, runs 1 to 81 count and run 82 ends the protection.
    if (_nvincibilityTimeCount > _totalFrames) {
        robot->isExist = true;
        offsets(0, false);
        brightren = false;
        _nvincibilityTimeCount = 0;
        leaveChain();
        return;
    }
    ++_nvincibilityTimeCount;
    // Run 4 adds 50 to each colour offset, run 8 takes it off again, and so on.
    if (_nvincibilityTimeCount % 4 == 0) {
        offsets(brightren ? -FLASH : FLASH, true);
        brightren = !brightren;
    }
}

}  // namespace tonvex
