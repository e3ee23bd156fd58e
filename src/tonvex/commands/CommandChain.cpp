/*
 * Keeps commands in a table in order of insertion and runs the enabled ones from a snapshot on
 * each pass. Single removals go through removeCommandNamed, which unlinks a command before
 * disposing it; clear and dispose empty the whole table through releaseAll. Since commands may
 * change the table while they run or are disposed, it is searched again after such calls.
 */
#include "tonvex/commands/CommandChain.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/system/Log.h"

namespace tonvex {

std::vector<CommandChain::Entry>::iterator CommandChain::find(const std::string& key) {
    return std::find_if(table_.begin(), table_.end(), [&](const Entry& e) { return e.key == key; });
}

bool CommandChain::holds(const ICommandPtr& command) const {
    return std::any_of(table_.begin(), table_.end(),
                       [&](const Entry& e) { return e.command == command; });
}

ICommandPtr CommandChain::getCommandByName(const std::string& key) const {
    for (const Entry& e : table_)
        if (e.key == key) return e.command;
    return nullptr;
}

void CommandChain::addCommand(const ICommandPtr& command) {
    if (!command) return;
    if (disposed_) throw std::runtime_error("CommandChain: addCommand on a disposed chain");
    const std::string key = command->name();
    if (key == INVINCIBILITY_NAME) {
        // Replacing an entry does not dispose the old command, so the earlier one is removed
        // explicitly here.
        if (auto earlier = lastInvincibility_.lock()) removeCommand(earlier);
        lastInvincibility_ = command;
    }
    command->chain(std::static_pointer_cast<CommandChain>(strongRef()));
    // Searched only after the removal above, which can change the table and invalidate iterators.
    // A replacement takes over its predecessor's slot and so its turn in the pass.
    auto it = find(key);
    if (it != table_.end())
        it->command = command;
    else
        table_.push_back(Entry{key, command});
    ++length_;
}

void CommandChain::removeCommand(const ICommandPtr& command) {
    if (command) removeCommandNamed(command->name());
}

void CommandChain::removeCommandNamed(const std::string& key) {
    auto it = find(key);
    if (it == table_.end()) return;
    ICommandPtr victim = it->command;  // alive until its dispose has returned
    // Unlinked first, or the victim's dispose would call back into this removal.
    victim->chain(nullptr);
    --length_;
    victim->dispose();
    // dispose may have changed the table; delete the entry only if it still holds the victim.
    it = find(key);
    if (it != table_.end() && it->command == victim) table_.erase(it);
}

void CommandChain::enableCommand(const ICommandPtr& command) {
    if (!command) return;
    // Switches the command held under that name, which may be another object than the argument.
    if (auto held = getCommandByName(command->name())) held->enable(true);
}

void CommandChain::disableCommand(const ICommandPtr& command) {
    if (!command) return;
    if (auto held = getCommandByName(command->name())) held->enable(false);
}

void CommandChain::releaseAll() {
    // The entries are moved out first, so a dispose that touches the table cannot disturb this
    // loop.
    std::vector<Entry> old;
    old.swap(table_);
    for (Entry& e : old) {
        e.command->chain(nullptr);
        e.command->dispose();
    }
}

void CommandChain::clear() {
    releaseAll();
}

void CommandChain::dispose() {
    // Set before the release, so a command being disposed cannot add a new one: addCommand throws.
    disposed_ = true;
    releaseAll();
    lastInvincibility_.reset();
    chain_.reset();
}

void CommandChain::execute() {
    if (table_.empty()) return;
    auto self = strongRef();  // a command may drop the last owner of this chain
    if (passing_) {
        // The outer pass is still walking passBuffer_, so a nested one needs its own list.
        std::vector<ICommandPtr> nested;  // re-entered from inside a pass
        runPass(nested);
        return;
    }
    passing_ = true;
    runPass(passBuffer_);
    // Lets go of the commands now, so that removed ones do not live on until the next pass.
    passBuffer_.clear();
    passing_ = false;
}

void CommandChain::runPass(std::vector<ICommandPtr>& snapshot) {
    snapshot.clear();
    for (const Entry& e : table_) snapshot.push_back(e.command);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const ICommandPtr& command = snapshot[i];
        // Compares the object, not the name: if A removes C in a pass over A, B and C, C is
        // skipped, and so is a command that was replaced.
        if (!holds(command) || !command->enable()) continue;
        try {
            command->execute();
        } catch (const std::exception& error) {
            rt::Log::write("CommandChain: " + command->name() + " failed: " + error.what());
            // Removal goes by name, so without this test a successor stored during the failed run
            // would be removed instead.
            if (holds(command)) removeCommand(command);
        } catch (...) {
            rt::Log::write("CommandChain: " + command->name() + " failed");
            if (holds(command)) removeCommand(command);
        }
    }
}

}  // namespace tonvex
