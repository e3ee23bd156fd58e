/*
 * Passes the enemy robots' cells to strikeFrom and restarts the timer.
 */
#include "tonvex/gameengine/ai/state/StateAttack.h"

#include "tonvex/gameengine/ai/FSMAIControl.h"

namespace tonvex {

void StateAttack::searchAndBombBox() {
    if (controller) strikeFrom(controller->otherRobotArr, true);
}

}  // namespace tonvex
