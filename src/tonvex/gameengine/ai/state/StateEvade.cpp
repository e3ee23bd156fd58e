/*
 * Makes one attempt per entry to walk to a free cell, with the action timer as its time limit.
 */
#include "tonvex/gameengine/ai/state/StateEvade.h"

#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"

namespace tonvex {

void StateEvade::update() {
    if (updated || !controller) return;
    // Marked before the search, so a failed attempt is not repeated until exit() clears it.
    updated = true;
    if (!actionComplete) return;
    FSMAIControl& brain = *controller;
    auto cell = getBestPosition(brain.freeArr, COST_LIMIT);
    if (!cell || !brain.action) return;
    debugPostion(cell->x, cell->y);
    if (brain.action->setAction(cell->x, cell->y,
                                rt::Delegate<>(this, &StateEvade::evadeComplete))) {
        actionComplete = false;
        restartTimer();
    }
}

}  // namespace tonvex
