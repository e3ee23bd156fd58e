#pragma once
#include <string>
#include <vector>

#include "tonvex/commands/ICommand.h"

namespace tonvex {

// A set of commands keyed by name (one per name) that run together once per execute().
//
// A pass runs over a snapshot of the held commands, each kept alive until its execute()
// returns, so commands may remove themselves, be disposed, or add others while it runs. A
// command that is no longer held under its key when its turn comes is skipped; one added during
// a pass first runs in the next pass. A command that throws is logged and dropped; the rest of
// the pass goes on.
class CommandChain : public ICommand {
public:
    static constexpr const char* INVINCIBILITY_NAME = "InvincibilityCommand";

    std::shared_ptr<CommandChain> chain() const override { return chain_.lock(); }
    void disableCommand(const ICommandPtr& command);
    void enable(bool on) override { enable_ = on; }
    template <class... Commands>
    void addCommands(const Commands&... commands) {
        (addCommand(commands), ...);
    }
    // Disposes every command and starts again with an empty table.
    void clear();
    void enableCommand(const ICommandPtr& command);
    bool enable() const override { return enable_; }
    void chain(const std::shared_ptr<CommandChain>& holder) override { chain_ = holder; }
    std::string name() const override { return {}; }
    int length() const { return length_; }
    // Removes and disposes the command held under the argument's name (which is not the
    // argument itself when that one has been replaced). Null or an absent name: nothing.
    void removeCommand(const ICommandPtr& command);
    void removeCommandNamed(const std::string& key);
    // Disposes every command; the chain is not used again (adding to it then throws).
    void dispose() override;
    // Stores the command under its name, replacing (without disposing) a command held there.
    // A new InvincibilityCommand first removes and disposes the one this chain holds.
    void addCommand(const ICommandPtr& command);
    void execute() override;
    ICommandPtr getCommandByName(const std::string& key) const;

private:
    struct Entry {
        std::string key;
        ICommandPtr command;
    };
    std::vector<Entry>::iterator find(const std::string& key);
    bool holds(const ICommandPtr& command) const;
    void releaseAll();
    void runPass(std::vector<ICommandPtr>& snapshot);

    std::weak_ptr<CommandChain> chain_;
    std::vector<Entry> table_;
    std::weak_ptr<ICommand> lastInvincibility_;
    std::vector<ICommandPtr> passBuffer_;  // reused by the outermost pass: no allocation per frame
    bool passing_ = false;
    bool enable_ = true;
    bool disposed_ = false;
    int length_ = 0;
};

using CommandChainPtr = std::shared_ptr<CommandChain>;

}  // namespace tonvex
