/*
 * Polls the item's intro clip on each run and, once it is one frame short of its end, swaps itself
 * for a CountInvincibilityCommand in the same chain.
 */
#include "tonvex/commands/robot/CountMcPlayCommand.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/commands/robot/CountInvincibilityCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/InvincibilityProp.h"

namespace tonvex {

void CountMcPlayCommand::execute() {
    // Keeps this command alive past dispose(), because item_ is still read on the last line.
    auto hold = strongRef();
    auto robot = item_ ? item_->robot() : nullptr;
    const auto& intro = item_ ? item_->mcPlay() : nullptr;
    if (!robot || !robot->view || !intro) return;
    if (intro->currentFrame() < intro->totalFrames() - 1) return;
    if (auto* parent = intro->parent()) parent->removeChild(intro.get());
    robot->isExist = false;
    if (auto own = chain()) own->addCommand(std::make_shared<CountInvincibilityCommand>(item_));
    dispose();
    robot->view->mcFilter(item_);
}

}  // namespace tonvex
