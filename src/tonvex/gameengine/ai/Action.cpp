/*
 * Turns a path into key presses. setAction() searches the path and moveCtl() presses the key
 * toward the next cell; orienta(), run among the robot's AI functions, then waits for that cell,
 * releases the key and returns to moveCtl(), until endWalk() reports the end. setConfectAction()
 * instead holds one key while confectCheck() measures the distance. Both store their callback in
 * arriveSurrogate_, so starting one replaces the callback of the other.
 */
#include "tonvex/gameengine/ai/Action.h"

#include <algorithm>
#include <cmath>

#include "runtime/utils/Timeout.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/astar/RoadSearcher.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {
constexpr int GIVE_UP_FRAMES = 10;
constexpr double OWN_CELL_DELAY_MS = 100;
}  // namespace

Action::Action(const std::shared_ptr<AbstractRobot>& robot,
               std::shared_ptr<RoadSearcher> pathFinder)
    : robot_(robot), pathFinder_(std::move(pathFinder)) {}

Action::~Action() {
    for (auto id : pending_) rt::clearTimeout(id);
}

void Action::dispose() {
    disposed_ = true;
    for (auto id : pending_) rt::clearTimeout(id);
    pending_.clear();
    if (auto robot = robot_.lock()) {
        robot->deleAiFunc(stepCheck());
        robot->deleAiFunc(confectStep());
    }
    arriveSurrogate_ = Callback();
}

void Action::key(const char* type, int code) {
    auto robot = robot_.lock();
    // A robot without a synthetic controller gets no key at all, and the caller is not told.
    auto input = robot ? robot->synthetic() : nullptr;
    if (input) input->dispatchEvent(std::make_shared<AIEvent>(type, code));
}

int Action::facingCode() const {
    auto robot = robot_.lock();
    if (!robot || !robot->model) return 0;
    const std::string& f = robot->model->robotDirect;
    if (f == Direction::LEFT) return AIEvent::LEFT;
    if (f == Direction::UP) return AIEvent::UP;
    if (f == Direction::RIGHT) return AIEvent::RIGHT;
    if (f == Direction::DOWN) return AIEvent::DOWN;
    return 0;
}

bool Action::setAction(int x, int y, Callback callback) {
    auto robot = robot_.lock();
    if (disposed_ || !robot || !robot->view) return false;
    if (robot->view->xGrid() == x && robot->view->yGrid() == y) {
        // The delay is the follower's: dispose() cancels it with the brain.
        std::weak_ptr<Action> self = std::static_pointer_cast<Action>(strongRef());
        // The timer's id is known only after setTimeout() returns, so the callback reads it
        // through this shared box to find its own entry in pending_.
        auto id = std::make_shared<rt::MainLoop::TimerId>(0);
        *id = rt::setTimeout(OWN_CELL_DELAY_MS, [self, id, callback] {
            auto me = self.lock();
            if (!me || me->disposed_) return;
            auto& p = me->pending_;
            // The entry goes before the callback runs, since the callback may start another action
            // or dispose of this one.
            p.erase(std::remove(p.begin(), p.end(), *id), p.end());
            callback();
        });
        pending_.push_back(*id);
        return true;
    }
    setEnd(x, y);
    arriveSurrogate_ = std::move(callback);
    // Releases the key of the walk being replaced, while direct_ still names it; moveCtl()
    // overwrites it below.
    key(AIEvent::key_Up, direct_);
    // Removed before the search, so that a search without a result leaves no check of the old walk
    // running.
    robot->deleAiFunc(stepCheck());
    stepArray_ = pathFinder_ ? pathFinder_->findPath(x, y).pathArray : std::vector<CellPos>{};
    step_ = 0;
    if (stepArray_.empty()) return false;
    moveCtl();
    if (auto map = robot->map()) {
        std::vector<NodePtr> nodes;
        nodes.reserve(stepArray_.size());
        for (const CellPos& c : stepArray_) nodes.push_back(map->getNode(c.x, c.y));
        map->drawPath(nodes, robot->player());
    }
    return true;
}

void Action::moveCtl() {
    auto robot = robot_.lock();
    if (!robot || !robot->view) return;
    if (step_ >= static_cast<int>(stepArray_.size())) {
        direct_ = 0;
        return;
    }
    const CellPos next = stepArray_[static_cast<std::size_t>(step_)];
    const int x = robot->view->xGrid(), y = robot->view->yGrid();
    // The column is compared first, the row only when the columns match: from (4, 5) to (4, 4) the
    // key is UP. If both match, direct_ keeps its last value.
    if (x != next.x)
        direct_ = x > next.x ? AIEvent::LEFT : AIEvent::RIGHT;
    else if (y > next.y)
        direct_ = AIEvent::UP;
    else if (y < next.y)
        direct_ = AIEvent::DOWN;
    moveFunc(direct_, next);
    // From here step_ is one ahead of the cell in aim_, which orienta() relies on when it decides
    // whether to give up.
    ++step_;
}

void Action::moveFunc(int code, CellPos cell) {
    auto robot = robot_.lock();
    if (!robot) return;
    if (robot->model) robot->model->movArr.clear();
    key(AIEvent::key_Down, code);
    setAim(cell.x, cell.y);
    robot->addAiFunc(stepCheck());
}

void Action::endWalk() {
    auto robot = robot_.lock();
    if (!robot) return;
    orientaCount_ = 0;
    robot->deleAiFunc(stepCheck());
    if (auto map = robot->map()) map->clearPath(robot->player());
    key(AIEvent::key_Up, facingCode());
    // A new walk started by the callback may replace the callback: call a copy.
    Callback done = arriveSurrogate_;
    done();
}

void Action::orienta() {
    auto robot = robot_.lock();
    if (!robot || !robot->view) return;
    // The robot's cell is asked for with the walking direction, so the answer may depend on which
    // way it is heading.
    const CellPos probe{robot->getXGrid(direct_), robot->getYGrid(direct_)};
    if (probe == aim_) {
        key(AIEvent::key_Up, direct_);
        if (aim_ == end_) {
            endWalk();
            return;
        }
        orientaCount_ = 0;
        // Has to come before moveCtl(), which adds the same check again for the next cell.
        robot->deleAiFunc(stepCheck());
        moveCtl();
        return;
    }
    ++orientaCount_;
    // The 11th check in a row short of the cell gives up. On the way to the last cell step_
    // already equals the path's length, so there the walk keeps waiting.
    if (orientaCount_ > GIVE_UP_FRAMES && step_ < static_cast<int>(stepArray_.size())) endWalk();
}

void Action::setConfectAction(int direct, double distance, Callback callback) {
    auto robot = robot_.lock();
    if (disposed_ || !robot || !robot->view) return;
    arriveSurrogate_ = std::move(callback);
    if (robot->model) robot->model->movArr.clear();
    confectCode_ = direct;
    confectDistance_ = distance;
    confectX_ = robot->view->xPos();
    confectY_ = robot->view->yPos();
    key(AIEvent::key_Down, direct);
    robot->addAiFunc(confectStep());
}

void Action::confectCheck() {
    auto robot = robot_.lock();
    if (!robot || !robot->view) return;
    // Measures the net shift from the starting point on both axes, not the way covered: going
    // forth and back counts as 0.
    const double travel =
        std::abs(robot->view->xPos() - confectX_) + std::abs(robot->view->yPos() - confectY_);
    // One pixel of slack: a distance of 40 is done at 39.
    if (travel < confectDistance_ - 1) return;
    // Removed before the callback, because a new setConfectAction() made from it adds the same
    // check, and a later removal would take that one out.
    robot->deleAiFunc(confectStep());
    key(AIEvent::key_Up, confectCode_);
    Callback done = arriveSurrogate_;
    done();
}

}  // namespace tonvex
