/*
 * Carries robots from one pit to its partner. init records the pit in its grid cell, adds the art
 * and registers quickSandEngine, which looks at the robots on the cell at each engine call and
 * queues a trip for those that may travel. A pit stays idle until associatedQuickSand gives it a
 * partner, so travel both ways needs that call on both pits.
 */
#include "tonvex/maps/platform/QuickSand.h"

#include <vector>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/robot/InvincibilityCommand.h"
#include "tonvex/commands/robot/SendRobotCommand.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

QuickSand::QuickSand(const std::shared_ptr<Game>& run) : AbstractObject(run) {}

std::shared_ptr<QuickSand> QuickSand::create(const std::shared_ptr<Game>& run, int x, int y,
                                             int colour) {
    auto pit = std::make_shared<QuickSand>(run);
    pit->init(x, y, colour);
    return pit;
}

void QuickSand::init(int x, int y, int colour) {
    x_ = x;
    y_ = y;
    colour_ = colour;
    if (auto board = map())
        if (auto cell = board->getGrid(x, y)) cell->quickSandOrgan = sharedFrom(this);
    auto picture = SafeAttach::clip(ART_PREFIX + std::to_string(colour));
    picture->setX(TonvexConst::GRID_WIDTH * x);
    picture->setY(TonvexConst::GRID_WIDTH * y);
    mc(picture);
    if (container()) container()->addChild(picture);
    toFloorLayer(y);
    auto run = game();
    if (run && run->gameEngine)
        run->gameEngine->addEngineHandler(GameEngine::Handler(this, &QuickSand::quickSandEngine));
}

void QuickSand::quickSandEngine() {
    // The link is weak because two pits that owned each other would keep each other alive; lock
    // gives null when the partner is gone or was not set.
    auto partner = partner_.lock();
    auto board = map();
    if (!partner || !board) return;
    auto hold = strongRef();
    // A copy: the trips below do not change registrations, but the hit rule might.
    const std::vector<std::shared_ptr<AbstractRobot>> robots = board->getRobot(x_, y_);
    for (const auto& robot : robots) {
        if (!robot || !robot->model || robot->model->state == RobotState::DEAD) continue;
        // Sending a robot from A to B sets curOrgan to B. The second test stops A from sending it
        // again while it is still registered on A, and the first stops B from sending it straight
        // back.
        if (robot->curOrgan.get() == this || robot->curOrgan == partner) continue;
        if (dynamic_cast<const SheepRobot*>(robot.get())) continue;  // no trip for a sheep
        robot->curOrgan = partner;
        if (robot->controller) {
            robot->controller->robotMoveStop();
            robot->controller->robotBombStop();
        }
        if (auto chain = robot->inEngineArr()) {
            chain->addCommand(
                std::make_shared<SendRobotCommand>(robot, partner->x(), partner->y()));
            chain->addCommand(std::make_shared<InvincibilityCommand>(robot, TRIP_PROTECTION));
        }
        // StageHazard::strikeCell and Tractor::push pass over a robot whose isExist is false.
        robot->isExist = false;
    }
}

void QuickSand::dispose() {
    partner_.reset();
    AbstractObject::dispose();
}

}  // namespace tonvex
