#pragma once
#include "tonvex/gameengine/ai/state/AbstractState.h"

namespace tonvex {

// Walks to the coin or item that the transition rule has just drawn; the pick-up is the
// robot's own business when it enters the cell.
class StateGetItem : public AbstractState {
public:
    static constexpr const char* STATE_NAME = "StateGetItem";

    using AbstractState::AbstractState;

    void update() override;

private:
    void itemComplete() { actionComplete = true; }
};

}  // namespace tonvex
