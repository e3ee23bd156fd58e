/*
 * Walks to the first cell of the shared targetedPosition list.
 */
#include "tonvex/gameengine/ai/state/StateGetItem.h"

#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"

namespace tonvex {

void StateGetItem::update() {
    if (!actionComplete || !controller || targetedPosition.empty() || !controller->action) return;
    // Copied, because the list is static and the next transition check of any brain overwrites it.
    const CellPos target = targetedPosition.front();
    debugPostion(target.x, target.y);
    if (controller->action->setAction(target.x, target.y,
                                      rt::Delegate<>(this, &StateGetItem::itemComplete))) {
        actionComplete = false;
        restartTimer();
    }
}

}  // namespace tonvex
