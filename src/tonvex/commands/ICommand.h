#pragma once
#include <memory>
#include <string>

#include "runtime/system/Object.h"

namespace tonvex {

class CommandChain;

// A named step run once each time its chain runs. Chains are commands too, so chains nest.
// Commands are held by std::shared_ptr; the chain that holds one is only a weak back-reference.
class ICommand : public rt::Object {
public:
    virtual std::shared_ptr<CommandChain> chain() const = 0;
    virtual void chain(const std::shared_ptr<CommandChain>& holder) = 0;
    virtual bool enable() const = 0;
    virtual void execute() = 0;
    virtual void enable(bool on) = 0;
    // The key its chain keeps it under; empty for a chain without a name of its own.
    virtual std::string name() const = 0;
    virtual void dispose() = 0;
};

using ICommandPtr = std::shared_ptr<ICommand>;

}  // namespace tonvex
