/*
 * Walks to random free cells one after another, widening the scan when none fits.
 */
#include "tonvex/gameengine/ai/state/StateFree.h"

#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"

namespace tonvex {

void StateFree::update() {
    if (!actionComplete || !controller) return;
    FSMAIControl& brain = *controller;
    // The limit equals the good-enough cost of 40, so the first accepted cell ends the search and
    // nothing dearer is taken.
    auto cell = getBestPosition(brain.freeArr, COST_LIMIT);
    if (!cell) {
        ++brain.findRange;
        return;
    }
    brain.findRange = FSMAIControl::DEFAULT_FIND_RANGE;
    debugPostion(cell->x, cell->y);
    if (brain.action &&
        brain.action->setAction(cell->x, cell->y, rt::Delegate<>(this, &StateFree::freeComplete))) {
        actionComplete = false;
        restartTimer();
    }
}

}  // namespace tonvex
