#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/CommandChain.h"

namespace tonvex {

class InvincibilityProp;

// The timing of one invincibility item in its robot's in-engine chain (one per robot, by its
// name): first a CountMcPlayCommand that waits for the intro, which then hands over to a
// CountInvincibilityCommand for the glow.
class InvincibilityCommandChain : public CommandChain {
public:
    static constexpr const char* NAME = "InvincibilityCommandChain";

    // A chain holding a CountMcPlayCommand for the item (commands need an owned chain).
    static std::shared_ptr<InvincibilityCommandChain> create(
        const std::shared_ptr<InvincibilityProp>& item);
    std::string name() const override { return NAME; }
};

}  // namespace tonvex
