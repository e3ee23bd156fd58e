/*
 * Starts the intro clip over the robot and hands the timing to a command chain in the robot's
 * in-engine chain. The item keeps weak links to the robot and the chain, which
 * deleCountInvincibility uses to undo the pick-up.
 */
#include "tonvex/items/tools/InvincibilityProp.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/commands/robot/InvincibilityCommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

void InvincibilityProp::changeStage(const std::shared_ptr<AbstractRobot>& robot) {
    if (!robot || !robot->view) return;
    robot_ = robot;
    auto& view = *robot->view;
    const auto& holder = view.itemMc();
    if (!holder) return;
    // A clip already in the holder counts as a running intro: it restarts from frame 1 and this
    // item adds no chain of its own.
    if (holder->numChildren() > 0) {
        if (auto intro = std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(0))) {
            intro->gotoAndPlay(1);
            return;
        }
    }
    // The earlier item's chain has to go before the new one is added.
    if (auto earlier = std::dynamic_pointer_cast<InvincibilityProp>(view.mcFilter()))
        earlier->deleCountInvincibility();
    _mcPlay = SafeAttach::clip(INTRO_ART);
    holder->addChild(_mcPlay);
    _mcPlay->gotoAndPlay(1);
    view.setItemMc();
    auto chain =
        InvincibilityCommandChain::create(std::static_pointer_cast<InvincibilityProp>(strongRef()));
    chain_ = chain;
    if (auto engine = robot->inEngineArr()) engine->addCommand(chain);
    SoundManger::getInstance()->creatSound("InvincibilitySound");
}

void InvincibilityProp::deleCountInvincibility() {
    // Keeps the item alive to the end of the call, even if removing the chain drops its last
    // owner.
    auto hold = strongRef();
    if (_mcPlay)
        if (auto* parent = _mcPlay->parent()) parent->removeChild(_mcPlay.get());
    auto robot = robot_.lock();
    auto mine = chain_.lock();
    if (!robot || !mine) return;
    // The chain is looked up by name and compared, so a chain that another item has put there
    // since stays.
    if (auto engine = robot->inEngineArr();
        engine && engine->getCommandByName(InvincibilityCommandChain::NAME) == mine)
        engine->removeCommand(mine);
}

}  // namespace tonvex
