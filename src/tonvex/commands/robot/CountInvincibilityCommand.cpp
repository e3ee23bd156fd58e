/*
 * Runs the invincibility of the item's robot frame by frame. Each run redraws a moving rainbow
 * glow, advances the counter and tries to hit whatever shares the robot's cell. Once the counter
 * has passed the total, the robot can be hit again, its filters are removed and the command leaves
 * its chain.
 */
#include "tonvex/commands/robot/CountInvincibilityCommand.h"

#include <algorithm>

#include "runtime/display/MovieClip.h"
#include "runtime/filters/GradientGlowFilter.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/InvincibilityProp.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

namespace {
constexpr int COLOR_STEP = -20;
constexpr int RATIO_STEP = 20;
}  // namespace

CountInvincibilityCommand::CountInvincibilityCommand(std::shared_ptr<InvincibilityProp> item)
    : item_(std::move(item)),
      colors_{0xFF0000, 0xFF7F00, 0xFFFF00, 0x7FFF00, 0x00FF00, 0x00FF7F, 0x00FFFF,
              0x007FFF, 0x0000FF, 0x7F00FF, 0xFF00FF, 0xFF007F, 0xFF0000},
      _totalTime(_invincibilityTime * TonvexConst::FRAME_RATE) {}

void CountInvincibilityCommand::execute() {
    // Needed because _time is still written after dispose, which can drop the last other
    // reference.
    auto hold = strongRef();
    auto robot = item_ ? item_->robot() : nullptr;
    if (!robot || !robot->view) return;
    // The test is strict: counting from 0 with a total of 100, the effect runs 101 times and ends
    // on the next call.
    if (_time > _totalTime) {
        robot->isExist = true;
        robot->view->mcFilter(nullptr);
        if (auto art = robot->view->bodyClip()) art->setFilters({});
        dispose();
        _time = 0;
        return;
    }
    glow();
    ++_time;
    touch();
}

void CountInvincibilityCommand::glow() {
    auto robot = item_->robot();
    auto art = robot->view->bodyClip();
    colorTime_ += COLOR_STEP;
    // From 0 the offset goes to -20 and is kept; the next run makes it -40, which resets it to 0
    // and moves the colours one place. They thus rotate on every second run.
    if (colorTime_ < COLOR_STEP) {
        colorTime_ = 0;
        std::rotate(colors_.begin(), colors_.begin() + 1, colors_.end());
    }
    if (!art) return;
    std::vector<double> ratios, alphas(colors_.size(), ALPHA);
    // One ratio per colour, 20 apart: 13 colours span 0 to 240, or -20 to 220 with the offset.
    // Colours, alphas and ratios must stay equal in number.
    for (std::size_t i = 0; i < colors_.size(); ++i)
        ratios.push_back(static_cast<double>(RATIO_STEP * static_cast<int>(i) + colorTime_));
    art->setFilters({std::make_shared<rt::GradientGlowFilter>(-20, 60, colors_, std::move(alphas),
                                                              std::move(ratios), 18, 18, 1, 3,
                                                              rt::GlowType::Inner, false)});
}

void CountInvincibilityCommand::touch() {
    auto robot = item_->robot();
    auto board = robot ? robot->map() : nullptr;
    if (!board || !robot->view) return;
    TryToKillCommandChain::hitCell(robot, *board, robot->view->xGrid(), robot->view->yGrid());
}

}  // namespace tonvex
