#pragma once
#include "tonvex/gameengine/ai/state/AbstractAttackState.h"

namespace tonvex {

// Goes for an enemy robot: walks to a cell from which the weapon in hand reaches it and strikes.
class StateAttack : public AbstractAttackState {
public:
    static constexpr const char* STATE_NAME = "StateAttack";

    using AbstractAttackState::AbstractAttackState;

    void searchAndBombBox() override;
};

}  // namespace tonvex
