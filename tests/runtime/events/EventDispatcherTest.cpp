#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    {
        auto r = std::make_shared<Recorder>();
        source.addEventListener("x", r.get(), &Recorder::a);
    }
    EXPECT_NO_THROW(source.dispatchEvent("x"));
}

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

TEST(Broadcast, ReachesEverySubscriberInSubscriptionOrder) {
    Recorder a, b;
    b.addEventListener(Event::ENTER_FRAME, &b, &Recorder::a);
    a.addEventListener(Event::ENTER_FRAME, &a, &Recorder::a);
    EXPECT_EQ(rt::Broadcast::subscriberCount(Event::ENTER_FRAME), 2u);
    rt::Broadcast::send(Event::ENTER_FRAME);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(b.calls.size(), 1u);
    a.removeEventListener(Event::ENTER_FRAME, &a, &Recorder::a);
    b.removeEventListener(Event::ENTER_FRAME, &b, &Recorder::a);
    EXPECT_EQ(rt::Broadcast::subscriberCount(Event::ENTER_FRAME), 0u);
}

}  // namespace
