#pragma once
#include "tonvex/commands/ICommand.h"

namespace tonvex {

// Base of every single command: it does nothing by itself and is keyed "AbstractCommand"
// unless a subclass answers a name of its own.
class AbstractCommand : public ICommand {
public:
    static constexpr const char* NAME = "AbstractCommand";

    std::shared_ptr<CommandChain> chain() const override { return chain_.lock(); }
    void enable(bool on) override { enable_ = on; }
    bool enable() const override { return enable_; }
    // Leaves the chain that holds it: the chain removes the entry under this command's name.
    void dispose() override;
    void chain(const std::shared_ptr<CommandChain>& holder) override { chain_ = holder; }
    std::string name() const override { return NAME; }
    void execute() override {}

private:
    std::weak_ptr<CommandChain> chain_;
    bool enable_ = true;
};

}  // namespace tonvex
