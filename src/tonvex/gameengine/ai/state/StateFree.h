#pragma once
#include "tonvex/gameengine/ai/state/AbstractState.h"

namespace tonvex {

// The default state: wander to a nearby free cell. Each decision that finds none widens the
// brain's scan by one ring; one that finds a cell sets it back.
class StateFree : public AbstractState {
public:
    static constexpr const char* STATE_NAME = "StateFree";
    static constexpr int COST_LIMIT = 40;

    using AbstractState::AbstractState;

    void update() override;

private:
    void freeComplete() { actionComplete = true; }
};

}  // namespace tonvex
