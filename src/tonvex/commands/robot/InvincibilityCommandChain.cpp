/*
 * Builds a chain that holds just the intro wait; CountMcPlayCommand later adds the glow to it
 * through chain().
 */
#include "tonvex/commands/robot/InvincibilityCommandChain.h"

#include "tonvex/commands/robot/CountMcPlayCommand.h"

namespace tonvex {

std::shared_ptr<InvincibilityCommandChain> InvincibilityCommandChain::create(
    const std::shared_ptr<InvincibilityProp>& item) {
    auto chain = std::make_shared<InvincibilityCommandChain>();
    chain->addCommand(std::make_shared<CountMcPlayCommand>(item));
    return chain;
}

}  // namespace tonvex
