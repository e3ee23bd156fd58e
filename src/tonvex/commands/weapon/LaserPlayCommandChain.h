#pragma once
#include <string>

#include "tonvex/commands/CommandChain.h"

namespace tonvex {

// The chain of one laser shot in its owner's in-engine chain: the trace, then the end.
class LaserPlayCommandChain : public CommandChain {
public:
    static constexpr const char* NAME = "LaserPlayCommandChain";
    std::string name() const override { return NAME; }
};

}  // namespace tonvex
