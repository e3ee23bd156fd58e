/*
 * Drives repeating timers and one-shot delays on a test clock, so that firing times can be checked
 * to the millisecond. Each test starts its timers, moves time on with runFor and then looks at
 * what was recorded, either in the fixture's list of fired events or in local counters. The tests
 * also cover what handlers may do during a call: stop the timer, destroy it or throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/RuntimeFixtures.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/utils/Timeout.h"
#include "runtime/utils/Timer.h"

namespace {

using rt::Event;
using rt::Listener;
using rt::Timer;

struct Timers : ::testing::Test, rttest::LoopFixture {
    std::vector<std::string> fired;
    // Records both event types as name:type@time#count, for example fast:timer@10#1. The listener
    // keeps a reference to the timer, so the timer must still exist whenever it fires.
    void watch(Timer& t, const std::string& name) {
        for (const char* type : {rt::TimerEvent::TIMER, rt::TimerEvent::TIMER_COMPLETE})
            t.addEventListener(
                type, Listener::fromFunction([this, name, &t](Event& e) {
                    fired.push_back(name + ":" + e.type() + "@" +
                                    std::to_string(static_cast<int>(clock->monotonicMs())) + "#" +
                                    std::to_string(t.currentCount()));
                }));
    }
};

// Two timers due inside one frame interval fire in due order, at their exact milliseconds,
// before the next frame.
TEST_F(Timers, DueTimersFireBetweenFramesInDueOrder) {
    auto stage = std::make_shared<rt::Stage>();
    auto frameWatcher = std::make_shared<rt::Sprite>();
    // The sprite is never added to the stage, yet it hears ENTER_FRAME when the stage ticks.
    frameWatcher->addEventListener(
        Event::ENTER_FRAME, Listener::fromFunction([&](Event&) {
            fired.push_back("frame@" + std::to_string(static_cast<int>(clock->monotonicMs())));
        }));
    Timer slow(25, 1), fast(10, 1);
    watch(slow, "slow");
    watch(fast, "fast");
    // The later timer is started first, so the expected order can only come from the due times.
    slow.start();
    fast.start();
    runFor(33);
    // The frame comes after runFor has moved time to 33, so both timers are already served when
    // the watcher runs.
    stage->tick();
    EXPECT_EQ(fired,
              (std::vector<std::string>{"fast:timer@10#1", "fast:timerComplete@10#1",
                                        "slow:timer@25#1", "slow:timerComplete@25#1", "frame@33"}));
    EXPECT_FALSE(slow.running());
}

TEST_F(Timers, RepeatsForeverWithoutDriftAndStopStartRestartsThePeriod) {
    Timer t(140);
    watch(t, "t");
    t.start();
    t.start();  // running: changes nothing
    // Each period counts from the previous due time: 140 and then 280, with the next one due at
    // 420.
    runFor(300);
    EXPECT_EQ(fired, (std::vector<std::string>{"t:timer@140#1", "t:timer@280#2"}));
    fired.clear();
    runFor(50);  // now 350
    t.stop();
    t.start();  // a fresh period from 350
    // Restarting at 350 drops the firing due at 420 and makes the next one 350 + 140 = 490. The
    // count goes on to 3, since stop keeps it and only reset sets it to zero.
    runFor(200);
    EXPECT_EQ(fired, (std::vector<std::string>{"t:timer@490#3"}));
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
    runFor(1000);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Timers, StopInsideTheHandlerEndsTheRepeats) {
    Timer t(100, 5);
    t.addEventListener(rt::TimerEvent::TIMER, Listener::fromFunction([&](Event&) {
                           // Called while the timer is sending its own event; the remaining three
                           // of the five repeats must then not be scheduled.
                           if (t.currentCount() == 2) t.stop();
                       }));
    t.start();
    runFor(1000);
    EXPECT_EQ(t.currentCount(), 2);
}

TEST_F(Timers, KeepRunningWhenTheFrameRateIsZero) {
    auto stage = std::make_shared<rt::Stage>();
    stage->setFrameRate(0);
    Timer t(1000, 1);
    watch(t, "t");
    t.start();
    // Forty steps of 33 ms make 1320 ms, past the single firing at 1000, although a frame rate of
    // zero gives the stage no frames to run.
    for (int i = 0; i < 40; ++i) {
        runFor(33);
        stage->tick();
    }
    // One timer event and one completion event.
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(Timers, DestroyedTimerNeverFires) {
    int calls = 0;
    {
        auto t = std::make_shared<Timer>(10);
        t->addEventListener(rt::TimerEvent::TIMER,
                            Listener::fromFunction([&](Event&) { ++calls; }));
        // Started and then destroyed before its first period is over, so the destructor has to
        // withdraw the pending firing.
        t->start();
    }
    runFor(100);
    EXPECT_EQ(calls, 0);
}

// A timer kept by value inside its owner: the last run's handler releases the owner, and with
// it the timer. The completion that would follow has nobody to go to and must not be sent on
// the freed timer (the sanitizer run shows the use after free).
TEST_F(Timers, LastRunHandlerReleasingTheTimersOwnerIsSafe) {
    struct Owner {
        Timer timer{10, 1};
    };
    auto owner = std::make_unique<Owner>();
    int runs = 0;
    owner->timer.addEventListener(rt::TimerEvent::TIMER, Listener::fromFunction([&](Event&) {
                                      ++runs;
                                      // Destroys the timer while it is still sending this event;
                                      // after the handler returns, its members may no longer be
                                      // touched.
                                      owner.reset();
                                  }));
    owner->timer.start();
    runFor(50);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(owner, nullptr);
}

TEST_F(Timers, HandlerExceptionIsLoggedAndLaterTimersStillFire) {
    Timer bad(10, 1), good(20, 1);
    bad.addEventListener(rt::TimerEvent::TIMER, Listener::fromFunction([](Event&) {
                             throw std::runtime_error("timer went wrong");
                         }));
    watch(good, "good");
    bad.start();
    good.start();
    runFor(50);
    EXPECT_TRUE(logged("timer went wrong"));
    // The good timer's firing and its completion; the exception at 10 ms must not end the loop
    // before 20 ms.
    EXPECT_EQ(fired.size(), 2u);
}

// Derives from rt::Object and is held by a shared_ptr in the test, so a delegate bound to it can
// be checked after its owner has gone.
struct Owner : rt::Object {
    int calls = 0;
    void arrive() { ++calls; }
};

TEST_F(Timers, OneShotDelaysAreCancellableAndSkipAGoneOwner) {
    std::vector<int> order;
    // Set up first but due last, so the order list shows that delays run by due time.
    rt::setTimeout(50, [&] { order.push_back(50); });
    auto cancelled = rt::setTimeout(10, [&] { order.push_back(10); });
    rt::setTimeout(5, [&] { order.push_back(5); });
    rt::clearTimeout(cancelled);
    rt::clearTimeout(cancelled);  // twice: ignored
    auto owner = std::make_shared<Owner>();
    rt::setTimeout(20, rt::Delegate<>(owner.get(), &Owner::arrive));
    auto gone = std::make_shared<Owner>();
    rt::setTimeout(20, rt::Delegate<>(gone.get(), &Owner::arrive));
    // Released before its call is due at 20 ms; the delegate was given a plain pointer and does
    // not keep the object alive.
    gone.reset();
    // Stops one millisecond short of the 50 ms delay, which shows that it does not fire early; the
    // next single millisecond releases it.
    runFor(49);
    EXPECT_EQ(order, (std::vector<int>{5}));
    EXPECT_EQ(owner->calls, 1);
    runFor(1);
    EXPECT_EQ(order, (std::vector<int>{5, 50}));
}

}  // namespace
