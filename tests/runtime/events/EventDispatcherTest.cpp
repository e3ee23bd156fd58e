#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/events/Broadcast.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using rt::Event;
using rt::EventDispatcher;

struct Recorder : EventDispatcher {
    std::vector<std::string> calls;
    EventDispatcher* other = nullptr;
    void a(Event& e) { calls.push_back("a:" + e.type()); }
    void b(Event& e) { calls.push_back("b:" + e.type()); }
    // Adds `b` while the dispatch runs: the snapshot rule keeps it out of this dispatch.
    void addsB(Event& e) {
        calls.push_back("addsB");
        addEventListener(e.type(), this, &Recorder::b);
    }
    // Removes `b`, which stands after it: it is still called in this dispatch.
    void removesB(Event& e) {
        calls.push_back("removesB");
        removeEventListener(e.type(), this, &Recorder::b);
    }
};

// Writes its name into a log shared with others, so the order between listeners shows.
struct Named : EventDispatcher {
    Named(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void on(Event&) { log.push_back(name); }
    void onToo(Event&) { log.push_back(name + "2"); }
    std::string name;
    std::vector<std::string>& log;
};

TEST(EventDispatcher, SameObjectAndMethodRegistersOnce) {
    Recorder r;
    r.addEventListener("x", &r, &Recorder::a);
    r.addEventListener("x", &r, &Recorder::a);
    r.addEventListener("x", &r, &Recorder::b);
    r.dispatchEvent("x");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a:x", "b:x"}));
    r.removeEventListener("x", &r, &Recorder::a);
    r.removeEventListener("x", &r, &Recorder::a);  // absent: nothing happens
    r.calls.clear();
    r.dispatchEvent("x");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"b:x"}));
}

TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    Recorder r;
    r.addEventListener("keyDown", &r, &Recorder::addsB);
    r.dispatchEvent("keyDown");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"addsB"}));
    r.calls.clear();
    r.dispatchEvent("keyDown");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"addsB", "b:keyDown"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsStillCalledWhenAhead) {
    Recorder r;
    r.addEventListener("x", &r, &Recorder::removesB);
    r.addEventListener("x", &r, &Recorder::b);
    r.dispatchEvent("x");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"removesB", "b:x"}));
    EXPECT_TRUE(r.hasEventListener("x"));
    r.calls.clear();
    r.dispatchEvent("x");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"removesB"}));
}

TEST(EventDispatcher, PriorityThenRegistrationOrder) {
    Recorder r;
    r.addEventListener("x", rt::Listener(&r, &Recorder::a), false, 0);
    r.addEventListener("x", rt::Listener(&r, &Recorder::b), false, 5);
    r.dispatchEvent("x");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"b:x", "a:x"}));
}

TEST(EventDispatcher, RedispatchedEventIsACloneWithANewTarget) {
    Recorder first, second;
    auto ev = std::make_shared<Event>("x");
    EventDispatcher* seen = nullptr;
    second.addEventListener("x", rt::Listener::fromFunction([&](Event& e) { seen = e.target(); }));
    first.dispatchEvent(ev);
    second.dispatchEvent(ev);
    EXPECT_EQ(ev->target(), &first);
    EXPECT_EQ(seen, &second);
}

TEST(EventDispatcher, DelegateToDestroyedObjectIsSkipped) {
    EventDispatcher source;
    std::vector<std::string> log;
    Named alive("alive", log);
    {
        auto gone = std::make_shared<Named>("gone", log);
        source.addEventListener("x", gone.get(), &Named::on);
    }
    source.addEventListener("x", &alive, &Named::on);
    source.dispatchEvent("x");
    EXPECT_EQ(log, (std::vector<std::string>{"alive"}));
}

// GCC 12 reports a false maybe-uninitialized on the optional's reused storage.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TEST(EventDispatcher, NewObjectAtADeadOnesAddressIsANewListener) {
    // The same storage reused: the dead object's leftover entry must not refuse the new one.
    EventDispatcher source;
    std::optional<Recorder> slot;
    slot.emplace();
    source.addEventListener("x", &*slot, &Recorder::a);
    slot.reset();
    slot.emplace();
    source.addEventListener("x", &*slot, &Recorder::a);
    source.dispatchEvent("x");
    EXPECT_EQ(slot->calls, (std::vector<std::string>{"a:x"}));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

struct Owner : EventDispatcher {
    std::shared_ptr<Owner>* slot = nullptr;
    bool ranAfterRelease = false;
    // Drops the last outside reference to itself from inside its own handler.
    void releaseSelf(Event&) {
        slot->reset();
        ranAfterRelease = true;
    }
};

TEST(EventDispatcher, HandlerMayReleaseItsOwnObject) {
    auto owner = std::make_shared<Owner>();
    owner->slot = &owner;
    owner->addEventListener("x", owner.get(), &Owner::releaseSelf);
    owner->dispatchEvent("x");
    EXPECT_EQ(owner, nullptr);
}

// An event kept after its dispatch must not point at a target that has gone since, and an
// exception ending a dispatch leaves no current target behind.
TEST(EventDispatcher, KeptEventNeverPointsAtAGoneTarget) {
    auto kept = std::make_shared<Event>("ping");
    auto failed = std::make_shared<Event>("fail");
    {
        auto d = std::make_shared<rt::EventDispatcher>();
        d->addEventListener("fail", rt::Listener::fromFunction(
                                        [](Event&) { throw std::runtime_error("handler fails"); }));
        d->dispatchEvent(kept);
        EXPECT_EQ(kept->target(), d.get());
        EXPECT_THROW(d->dispatchEvent(failed), std::runtime_error);
        EXPECT_EQ(failed->currentTarget(), nullptr);
    }
    EXPECT_EQ(kept->target(), nullptr);
    EXPECT_EQ(failed->target(), nullptr);
}

// A listener that dispatches to its own object without end gets a clear error instead of a
// stack overflow, and dispatching works as before once that chain has unwound.
TEST(EventDispatcher, EndlessNestedDispatchIsAClearError) {
    auto d = std::make_shared<EventDispatcher>();
    int echoes = 0;
    auto echo = rt::Listener::fromFunction([&](Event&) {
        ++echoes;
        d->dispatchEvent("echo");
    });
    d->addEventListener("echo", echo);
    try {
        d->dispatchEvent("echo");
        FAIL() << "an endless chain of dispatches must end in an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("echo"), std::string::npos);
    }
    EXPECT_GT(echoes, 10);
    d->removeEventListener("echo", echo);
    int pings = 0;
    d->addEventListener("ping", rt::Listener::fromFunction([&](Event&) { ++pings; }));
    EXPECT_TRUE(d->dispatchEvent("ping"));
    EXPECT_EQ(pings, 1);
}

// The order is that of each dispatcher's first listener for the type: a second listener keeps
// the place, leaving and coming back moves it to the end.
TEST(Broadcast, ReachesEverySubscriberInSubscriptionOrder) {
    std::vector<std::string> log;
    Named a("a", log), b("b", log), c("c", log);
    c.addEventListener(Event::ENTER_FRAME, &c, &Named::on);
    a.addEventListener(Event::ENTER_FRAME, &a, &Named::on);
    b.addEventListener(Event::ENTER_FRAME, &b, &Named::on);
    c.addEventListener(Event::ENTER_FRAME, &c, &Named::onToo);
    EXPECT_EQ(rt::Broadcast::subscriberCount(Event::ENTER_FRAME), 3u);
    rt::Broadcast::send(Event::ENTER_FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "c2", "a", "b"}));

    log.clear();
    a.removeEventListener(Event::ENTER_FRAME, &a, &Named::on);
    a.addEventListener(Event::ENTER_FRAME, &a, &Named::on);
    rt::Broadcast::send(Event::ENTER_FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "c2", "b", "a"}));

    for (Named* n : {&a, &b, &c}) n->removeAllEventListeners();
    EXPECT_EQ(rt::Broadcast::subscriberCount(Event::ENTER_FRAME), 0u);
}

// A program-wide object made before anything subscribed to a broadcast, and still subscribed
// when the program ends, is destroyed after the subscriber table: letting go of it at exit
// must not touch the destroyed table (the sanitizer run reports it). Runs in a fresh process,
// where nothing has subscribed yet.
TEST(BroadcastDeathTest, SubscriberOutlivingTheSubscriberTableExitsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static auto keeper = std::make_shared<Recorder>();
            keeper->addEventListener(Event::ENTER_FRAME, keeper.get(), &Recorder::a);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// A frame handler that runs a broadcast itself (a frame pump stepping a nested loop): the outer
// broadcast must still reach every subscriber after the inner one has come and gone.
struct NestedSender : EventDispatcher {
    int calls = 0;
    void onFrame(Event&) {
        if (++calls == 1) rt::Broadcast::send(Event::ENTER_FRAME);
    }
};

TEST(Broadcast, NestedBroadcastLeavesTheOuterOneWhole) {
    NestedSender first;
    std::vector<std::unique_ptr<Recorder>> rest;
    first.addEventListener(Event::ENTER_FRAME, &first, &NestedSender::onFrame);
    for (int i = 0; i < 20; ++i) {
        rest.push_back(std::make_unique<Recorder>());
        rest.back()->addEventListener(Event::ENTER_FRAME, rest.back().get(), &Recorder::a);
    }
    rt::Broadcast::send(Event::ENTER_FRAME);
    EXPECT_EQ(first.calls, 2);
    for (const auto& r : rest) EXPECT_EQ(r->calls.size(), 2u);  // once nested, once outer
}

}  // namespace
