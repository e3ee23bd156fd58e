/*
 * Passes the box cells to strikeFrom without restarting the action timer.
 */
#include "tonvex/gameengine/ai/state/StateBox.h"

#include "tonvex/gameengine/ai/FSMAIControl.h"

namespace tonvex {

void StateBox::searchAndBombBox() {
    if (controller) strikeFrom(controller->boxArr, false);
}

}  // namespace tonvex
