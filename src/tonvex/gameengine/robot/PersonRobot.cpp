/*
 * Makes a human player's robot in two steps, picks the input controller that suits its player, and
 * turns gained and lost lives into changes of the player's life count.
 */
#include "tonvex/gameengine/robot/PersonRobot.h"

#include "runtime/display/Stage.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/PersonInteractiveController.h"

namespace tonvex {

PersonRobot::PersonRobot(const std::shared_ptr<Game>& game, int robotNum,
                         const std::shared_ptr<AbstractPlayer>& player, int cloth)
    : AbstractRobot(game, robotNum, player, cloth) {}

// init() has to wait until the shared pointer exists: the input controller is given
// sharedFrom(this), which needs an owner that a constructor does not have yet.
std::shared_ptr<PersonRobot> PersonRobot::create(const std::shared_ptr<Game>& game, int robotNum,
                                                 const std::shared_ptr<AbstractPlayer>& player,
                                                 int cloth) {
    auto robot = std::make_shared<PersonRobot>(game, robotNum, player, cloth);
    robot->init();
    return robot;
}

// The choice is made once, from the player's state at this moment. A player that is gone or of
// another class leads to the keyboard.
void PersonRobot::initInteractiveController() {
    auto owner = std::dynamic_pointer_cast<PersonPlayer>(player());
    if (owner && owner->brainDriven()) {
        input_ = std::make_shared<AIInteractiveController>(sharedFrom(this));
        return;
    }
    auto g = game.lock();
    input_ = std::make_shared<PersonInteractiveController>(g ? g->stage.lock() : nullptr,
                                                           sharedFrom(this));
}

// Null when the input controller is missing or of another class, so callers must test the result.
std::shared_ptr<PersonInteractiveController> PersonRobot::keyboard() const {
    return std::dynamic_pointer_cast<PersonInteractiveController>(input_);
}

void PersonRobot::addLife() {
    if (auto p = player()) p->life(p->life() + 1);
}

void PersonRobot::minLife() {
    if (auto p = player()) p->life(p->life() - 1);
}

}  // namespace tonvex
