#pragma once
#include "tonvex/gameengine/ai/state/AbstractState.h"

namespace tonvex {

// Leaves a dangerous cell: one walk to a free cell outside every known blast line per entry.
class StateEvade : public AbstractState {
public:
    static constexpr const char* STATE_NAME = "StateEvade";
    static constexpr int COST_LIMIT = 100;

    using AbstractState::AbstractState;

    void update() override;

private:
    void evadeComplete() { actionComplete = true; }
};

}  // namespace tonvex
