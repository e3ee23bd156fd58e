#pragma once
#include "tonvex/gameengine/ai/state/AbstractAttackState.h"

namespace tonvex {

// Goes for a destructible box: walks to a cell from which the weapon in hand reaches it and
// strikes. Its walk keeps the action timer's rhythm since the state was entered.
class StateBox : public AbstractAttackState {
public:
    static constexpr const char* STATE_NAME = "StateBox";

    using AbstractAttackState::AbstractAttackState;

    void searchAndBombBox() override;
};

}  // namespace tonvex
