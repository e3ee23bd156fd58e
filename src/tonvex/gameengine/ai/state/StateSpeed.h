#pragma once
#include "tonvex/gameengine/ai/state/AbstractState.h"

namespace tonvex {

// The race state: walks to the brain's target check point. It asks the race rule at every
// decision, also while a walk is under way, so the machine's repeat count makes it leave and
// re-enter itself every second decision and plan the walk afresh.
class StateSpeed : public AbstractState {
public:
    static constexpr const char* STATE_NAME = "StateSpeed";

    using AbstractState::AbstractState;

    std::string checkTransitions() override { return speedTransitions(); }
    void update() override;

private:
    void speedEnd() { actionComplete = true; }
};

}  // namespace tonvex
