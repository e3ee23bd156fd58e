/*
 * Measures, frame by frame, how long each robot with a running brain stays at the same position,
 * and whether it had somewhere to go. observe() compares each robot with what the slot's Watch
 * kept from the frame before, then stores the new values, so it must run once after every step.
 * Results gather in the Slot of the same index, which is the player's uiId. A stretch with a
 * target reaches the histogram only when endTargetStretch() closes it, so finish() has to follow
 * the last frame.
 */
#include "StillWatch.h"

#include <algorithm>

#include "SimRun.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/ai/FSMMachine.h"
#include "tonvex/gameengine/ai/astar/RoadSearcher.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Grid.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

bool StillWatch::targetListed(const AbstractRobot& robot, const FSMAIControl& brain) {
    auto board = brain.map.lock();
    if (!brain.pathFinder || !board || !robot.view) return false;
    const CellPos me{robot.view->xGrid(), robot.view->yGrid()};
    // A negative cost from findPath() means no way there. The robot's own cell is left out, since
    // standing on it gives no reason to move.
    const auto reached = [&](const CellPos& c) {
        return c != me && brain.pathFinder->findPath(c.x, c.y).cost >= 0;
    };
    for (const auto* list :
         {&brain.freeArr, &brain.propCoinArr, &brain.propArr, &brain.otherRobotArr})
        if (std::any_of(list->begin(), list->end(), reached)) return true;
    // For a box at (5,3) the cells (6,3), (4,3), (5,2) and (5,4) are tried. A robot already
    // standing on one of them counts at once, without a path search. Other cells must be empty
    // before the search is made.
    return std::any_of(brain.boxArr.begin(), brain.boxArr.end(), [&](const CellPos& box) {
        for (const CellPos n : {CellPos{box.x + 1, box.y}, CellPos{box.x - 1, box.y},
                                CellPos{box.x, box.y - 1}, CellPos{box.x, box.y + 1}})
            if (n == me || (board->isEmpty(n.x, n.y) && reached(n))) return true;
        return false;
    });
}

// Finds the name by comparing the current state with the one the machine gives for each name. No
// machine, no current state or no match gives an empty string.
std::string StillWatch::stateName(const FSMAIControl& brain) {
    if (!brain.machine) return {};
    for (const char* name : {"StateFree", "StateAttack", "StateEvade", "StateGetItem", "StateBox"})
        if (brain.machine->currentState() &&
            brain.machine->currentState() == brain.machine->transState(name))
            return name;
    return {};
}

// May be called with no stretch under way: a length of 0 reaches no bin and leaves the results
// unchanged.
void StillWatch::endTargetStretch(std::size_t slot) {
    Watch& w = watches_[slot];
    if (w.stillWithTarget >= BINS.back()) {
        w.start.frames = w.stillWithTarget;
        slots_[slot].stretches.push_back(w.start);
    }
    // Goes from the top bin down and stops at the first bound reached. A stretch of 70 frames
    // misses 150 and 90 and counts in the bin for 60; one of 14 counts nowhere.
    for (std::size_t b = BINS.size(); b-- > 0;) {
        if (w.stillWithTarget >= BINS[b]) {
            ++slots_[slot].histogram[b];
            break;
        }
    }
    w.stillWithTarget = 0;
}

void StillWatch::observe(const SimRun& run) {
    const auto& game = *run.game();
    const bool playing = game.playStarted() && !game.gameOver;
    for (const auto& player : game.players) {
        const int id = player ? player->uiId() : -1;
        if (id < 0 || id >= static_cast<int>(watches_.size())) continue;
        const auto slot = static_cast<std::size_t>(id);
        Watch& w = watches_[slot];
        const auto& robot = player->robot();
        const auto brain = robot ? robot->brain() : nullptr;
        const bool inPlay =
            playing && brain && robot->view && robot->model &&
            robot->model->state != RobotState::DEAD &&
            std::find(game.robots.begin(), game.robots.end(), robot) != game.robots.end();
        // A running brain counts down or decides on every frame of its robot's step.
        const bool ran = inPlay && robot.get() == w.robot && brain->time() != w.brainTime;
        if (!ran) {
            endTargetStretch(slot);
            w.still = 0;
            w.target = false;
        } else {
            // The lists are judged only on frames where the brain's time equals its answer time.
            // The flag keeps that verdict for the frames in between.
            if (brain->time() == brain->answerTime()) w.target = targetListed(*robot, *brain);
            const bool still = robot->view->xPos() == w.x && robot->view->yPos() == w.y;
            if (!still) {
                endTargetStretch(slot);
                w.still = 0;
            } else {
                Slot& s = slots_[slot];
                s.longest = std::max(s.longest, ++w.still);
                // A still frame without a target closes the target stretch, but w.still goes on
                // counting. The longest still stretch can thus span several target stretches.
                if (!w.target) {
                    endTargetStretch(slot);
                } else if (++w.stillWithTarget == 1) {
                    const CellPos cell{robot->view->xGrid(), robot->view->yGrid()};
                    const auto board = brain->map.lock();
                    const auto grid = board ? board->getGrid(cell.x, cell.y) : nullptr;
                    // The length starts as 0 and is filled in by endTargetStretch(). w.x and w.y
                    // still hold the last frame's position, which equals the present one because
                    // the robot is still.
                    w.start = {run.frames(),
                               0,
                               cell,
                               w.x,
                               w.y,
                               stateName(*brain),
                               grid && grid->quickSandOrgan};
                }
                // Updated while the stretch grows, so the record is right even before it ends. The
                // strict comparison lets the earlier of two equal stretches keep its place.
                if (w.stillWithTarget > s.longestWithTarget) {
                    s.longestWithTarget = w.stillWithTarget;
                    s.worstFrame = w.start.frame;
                    s.worstCell = w.start.cell;
                    s.worstState = w.start.state;
                }
            }
        }
        // Null while out of play, so the first frame back never counts as run. It only sets the
        // position and brain time that the next frame is compared with.
        w.robot = inPlay ? robot.get() : nullptr;
        w.brainTime = brain ? brain->time() : -1;
        if (robot && robot->view) {
            w.x = robot->view->xPos();
            w.y = robot->view->yPos();
        }
    }
}

void StillWatch::finish() {
    for (std::size_t s = 0; s < watches_.size(); ++s) endTargetStretch(s);
}

}  // namespace tonvex
