#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/system/Log.h"
#include "support/LogCapture.h"
#include "tonvex/commands/AbstractCommand.h"
#include "tonvex/commands/CommandChain.h"

using namespace tonvex;

namespace {

// A command with a settable key whose step runs a test-supplied action.
class Probe : public AbstractCommand {
public:
    explicit Probe(std::string key, std::function<void(Probe&)> step = nullptr)
        : key_(std::move(key)), step_(std::move(step)) {}
    std::string name() const override { return key_; }
    void execute() override {
        ++runs;
        if (step_) step_(*this);
    }
    void dispose() override {
        ++disposals;
        AbstractCommand::dispose();
    }
    int runs = 0;
    int disposals = 0;

private:
    std::string key_;
    std::function<void(Probe&)> step_;
};

std::shared_ptr<Probe> probe(std::string key, std::function<void(Probe&)> step = nullptr) {
    return std::make_shared<Probe>(std::move(key), std::move(step));
}

using testsupport::LogCapture;

}  // namespace

// A failing command is logged once and dropped; the others of the pass still run, and on later
// passes too.
TEST(CommandChain, FailingCommandIsDroppedAndTheRestRun) {
    LogCapture log;
    auto chain = std::make_shared<CommandChain>();
    auto before = probe("A");
    auto bad = probe("Bad", [](Probe&) { throw std::runtime_error("boom"); });
    auto after = probe("C");
    chain->addCommands(before, bad, after);

    chain->execute();
    chain->execute();

    EXPECT_EQ(before->runs, 2);
    EXPECT_EQ(after->runs, 2);
    EXPECT_EQ(bad->runs, 1);
    EXPECT_EQ(bad->disposals, 1);
    EXPECT_EQ(chain->getCommandByName("Bad"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("boom"), std::string::npos);
}

// A command that removes itself is disposed while its step is on the stack; it must stay a
// valid object until the step returns (the pass holds it).
TEST(CommandChain, CommandRemovingItselfSurvivesItsOwnStep) {
    auto chain = std::make_shared<CommandChain>();
    std::weak_ptr<Probe> watch;
    {
        auto self = probe("Self", [&](Probe& me) {
            me.chain()->removeCommand(me.chain()->getCommandByName("Self"));
            EXPECT_FALSE(watch.expired());  // disposed, but not freed yet
            me.runs += 100;                 // still usable memory
        });
        watch = self;
        chain->addCommand(self);
    }
    chain->execute();
    EXPECT_TRUE(watch.expired());  // freed once the pass let go of it
    EXPECT_EQ(chain->getCommandByName("Self"), nullptr);
}

// Removal or replacement of a command later in the same pass skips it; a command added during
// a pass first runs in the next one.
TEST(CommandChain, TableChangesDuringAPass) {
    auto chain = std::make_shared<CommandChain>();
    auto victim = probe("Victim");
    auto replaced = probe("Swap");
    auto replacement = probe("Swap");
    auto added = probe("Added");
    auto first = probe("First", [&](Probe& me) {
        if (me.runs > 1) return;
        chain->removeCommand(victim);
        chain->addCommand(replacement);
        chain->addCommand(added);
    });
    chain->addCommands(first, victim, replaced);

    chain->execute();
    EXPECT_EQ(victim->runs, 0);
    EXPECT_EQ(victim->disposals, 1);
    EXPECT_EQ(replaced->runs, 0);
    EXPECT_EQ(replacement->runs, 0);
    EXPECT_EQ(added->runs, 0);

    chain->execute();
    EXPECT_EQ(replacement->runs, 1);
    EXPECT_EQ(added->runs, 1);
    EXPECT_EQ(replaced->runs, 0);
}

// Same key: the newcomer replaces the held command, which is neither run nor disposed and still
// names the chain; removeCommand with the replaced one removes the replacement.
TEST(CommandChain, SameKeyReplacesWithoutDisposing) {
    auto chain = std::make_shared<CommandChain>();
    auto old = probe("K");
    auto fresh = probe("K");
    chain->addCommand(old);
    chain->addCommand(fresh);
    chain->execute();
    EXPECT_EQ(old->runs, 0);
    EXPECT_EQ(old->disposals, 0);
    EXPECT_EQ(old->chain(), chain);
    EXPECT_EQ(fresh->runs, 1);

    chain->removeCommand(old);
    EXPECT_EQ(fresh->disposals, 1);
    EXPECT_EQ(fresh->chain(), nullptr);
    EXPECT_EQ(chain->getCommandByName("K"), nullptr);

    // Nothing for no command or an absent key.
    chain->removeCommand(nullptr);
    chain->removeCommand(probe("Absent"));
    EXPECT_EQ(old->disposals, 0);
}

TEST(CommandChain, NewInvincibilityDisposesTheHeldOne) {
    auto chain = std::make_shared<CommandChain>();
    auto first = probe(CommandChain::INVINCIBILITY_NAME);
    auto second = probe(CommandChain::INVINCIBILITY_NAME);
    chain->addCommand(first);
    chain->addCommand(second);
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(second->disposals, 0);
    EXPECT_EQ(chain->getCommandByName(CommandChain::INVINCIBILITY_NAME), second);
    chain->execute();
    EXPECT_EQ(second->runs, 1);
}

TEST(CommandChain, DisabledCommandsAndNestedChains) {
    auto outer = std::make_shared<CommandChain>();
    auto inner = std::make_shared<CommandChain>();
    auto deep = probe("Deep");
    auto off = probe("Off");
    inner->addCommand(deep);
    outer->addCommands(inner, off);
    off->enable(false);
    inner->enable(false);

    outer->execute();
    EXPECT_EQ(off->runs, 0);
    EXPECT_EQ(deep->runs, 0);
    inner->execute();  // a direct run ignores the chain's own flag
    EXPECT_EQ(deep->runs, 1);

    outer->enableCommand(off);
    inner->enable(true);
    outer->execute();
    EXPECT_EQ(off->runs, 1);
    EXPECT_EQ(deep->runs, 2);

    // Removing the held chain disposes what it holds.
    outer->removeCommand(inner);
    EXPECT_EQ(deep->disposals, 1);
    EXPECT_EQ(inner->getCommandByName("Deep"), nullptr);
}

// A step that disposes its whole chain (a robot released from inside its own command): the
// rest of the pass is skipped safely, every command is disposed once, and the chain refuses new
// commands afterwards.
TEST(CommandChain, DisposedDuringItsOwnPass) {
    auto chain = std::make_shared<CommandChain>();
    std::weak_ptr<CommandChain> watch = chain;
    auto killer = probe("A", [&](Probe&) { chain->dispose(); });
    auto other = probe("B");
    chain->addCommands(killer, other);

    chain->execute();
    EXPECT_EQ(killer->disposals, 1);
    EXPECT_EQ(other->disposals, 1);
    EXPECT_EQ(other->runs, 0);
    EXPECT_THROW(chain->addCommand(probe("New")), std::runtime_error);
    chain->execute();
    EXPECT_EQ(killer->runs, 1);
    chain.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(CommandChain, ClearKeepsTheChainUsable) {
    auto chain = std::make_shared<CommandChain>();
    auto a = probe("A");
    chain->addCommand(a);
    chain->clear();
    EXPECT_EQ(a->disposals, 1);
    EXPECT_EQ(a->chain(), nullptr);
    auto b = probe("B");
    chain->addCommand(b);
    chain->execute();
    EXPECT_EQ(b->runs, 1);
}
