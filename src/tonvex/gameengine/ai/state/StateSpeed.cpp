#include "tonvex/gameengine/ai/state/StateSpeed.h"

#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/maps/platform/CheckPoint.h"

namespace tonvex {

void StateSpeed::update() {
    if (!actionComplete || !controller || !controller->action) return;
    const auto target = controller->targetCheckPoint;
    if (!target) return;
    // The action timer runs from the state's entry: it is not restarted by a walk.
    if (controller->action->setAction(target->xGrid(), target->yGrid(),
                                      rt::Delegate<>(this, &StateSpeed::speedEnd)))
        actionComplete = false;
}

}  // namespace tonvex
