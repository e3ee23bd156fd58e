/*
 * Clears the chain link first, so the chain's own dispose call ends here.
 */
#include "tonvex/commands/AbstractCommand.h"

#include "tonvex/commands/CommandChain.h"

namespace tonvex {

void AbstractCommand::dispose() {
    auto holder = chain_.lock();
    chain_.reset();
    if (holder) holder->removeCommandNamed(name());
}

}  // namespace tonvex
