/*
 * Drives a stage one tick at a time and checks which listeners run, and in what order. A tick
 * first sends the frame event to its subscribers, then sends the render event if a redraw was
 * requested by then, and returns whether it ran at all. Handlers write into one shared log, so
 * comparing the whole log checks the receivers, their order and the absence of extra calls
 * together. Tests that tick more than once clear the log or keep a running count, because entries
 * pile up across ticks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/RuntimeFixtures.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace {

using rt::Event;
using rt::Listener;
using rt::Sprite;
using rt::Stage;

struct StageTick : ::testing::Test, rttest::LoopFixture {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::vector<std::string> order;
    // The label is copied into the listener, but the log is reached through `this`, so the
    // listener must not be called after the fixture is gone. An entry reads label, colon, event
    // type: record("on") on a frame event appends "on:enterFrame".
    Listener record(const std::string& what) {
        return Listener::fromFunction(
            [this, what](Event& e) { order.push_back(what + ":" + e.type()); });
    }
};

TEST_F(StageTick, DefaultsAndSettableProperties) {
    EXPECT_EQ(stage->stageWidth(), 700);
    EXPECT_EQ(stage->stageHeight(), 510);
    EXPECT_EQ(stage->frameRate(), 30);
    stage->setQuality("LOW");
    EXPECT_EQ(stage->quality(), "low");
    // An unknown name throws before anything is stored, so the earlier "low" survives. Accepted
    // names are kept in lower case, which is why "LOW" reads back as "low".
    EXPECT_THROW(stage->setQuality("ultra"), std::runtime_error);
    EXPECT_EQ(stage->quality(), "low");
    stage->setStageSize(905, 510);
    EXPECT_EQ(stage->stageWidth(), 905);
}

// The frame event reaches objects that are never on the display list; the render event
// reaches only listeners on it, once per invalidate(), after every frame handler.
TEST_F(StageTick, EnterFrameReachesDetachedObjectsRenderOnlyOnList) {
    auto onList = std::make_shared<Sprite>();
    auto detached = std::make_shared<Sprite>();
    stage->addChild(onList);
    // The loop borrows raw pointers; the two shared pointers above keep the sprites alive through
    // the ticks. Both sprites listen for both events, so a missing "off:render" comes from the
    // dispatch rule and not from a missing listener.
    for (auto* o : {onList.get(), detached.get()}) {
        std::string who = o == onList.get() ? "on" : "off";
        o->addEventListener(Event::ENTER_FRAME, record(who));
        o->addEventListener(Event::RENDER, record(who));
    }
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"on:enterFrame", "off:enterFrame"}));
    order.clear();
    stage->invalidate();
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"on:enterFrame", "off:enterFrame", "on:render"}));
    order.clear();
    stage->tick();  // one render per invalidate
    EXPECT_EQ(order, (std::vector<std::string>{"on:enterFrame", "off:enterFrame"}));
}

// The frame event has no capture or bubbling phase: it is sent to each subscriber alone, so a
// container's capture listener never sees its children's frame events.
TEST_F(StageTick, FrameEventGoesToEachSubscriberAlone) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    stage->addChild(parent);
    parent->addChild(child);
    // The last argument asks for the capture phase. If frame events travelled down the tree,
    // "parentCapture:enterFrame" would stand before the child's entry.
    parent->addEventListener(Event::ENTER_FRAME, record("parentCapture"), true);
    child->addEventListener(Event::ENTER_FRAME, record("child"));
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"child:enterFrame"}));
}

TEST_F(StageTick, InvalidateDuringRenderCountsForTheNextTick) {
    auto s = std::make_shared<Sprite>();
    stage->addChild(s);
    int renders = 0;
    // The request must be cleared before the render handlers run. Clearing it afterwards would
    // wipe out the one made here, and the second tick would leave the count at 1.
    s->addEventListener(Event::RENDER, Listener::fromFunction([&](Event&) {
                            ++renders;
                            stage->invalidate();
                        }));
    stage->invalidate();
    stage->tick();
    EXPECT_EQ(renders, 1);
    stage->tick();
    EXPECT_EQ(renders, 2);
}

TEST_F(StageTick, InvalidateFromAFrameHandlerRendersInTheSameTick) {
    auto s = std::make_shared<Sprite>();
    stage->addChild(s);
    // The request is made while frame handlers run, so the tick has to look for it after them;
    // reading it at the start would delay the render by one tick.
    s->addEventListener(Event::ENTER_FRAME, Listener::fromFunction([&](Event& e) {
                            order.push_back(e.type());
                            stage->invalidate();
                        }));
    s->addEventListener(Event::RENDER, record("s"));
    stage->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"enterFrame", "s:render"}));
}

TEST_F(StageTick, FrameRateZeroRunsNoTick) {
    rt::MovieClip clip(rt::Timeline(3));
    auto s = std::make_shared<Sprite>();
    s->addEventListener(Event::ENTER_FRAME, record("s"));
    stage->setFrameRate(0);
    EXPECT_FALSE(stage->tick());
    EXPECT_TRUE(order.empty());
    // The clip is not on the stage, yet its playhead follows the ticks: it stays on frame 1 while
    // the rate is 0 and moves to 2 with the first tick that runs.
    EXPECT_EQ(clip.currentFrame(), 1);
    stage->setFrameRate(40);
    EXPECT_TRUE(stage->tick());
    // Exactly one entry: the tick refused at rate 0 is not made up for later.
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(clip.currentFrame(), 2);
}

TEST_F(StageTick, ExceptionInAFrameHandlerIsLoggedAndTheTickGoesOn) {
    auto bad = std::make_shared<Sprite>();
    auto good = std::make_shared<Sprite>();
    // The throwing sprite subscribes first, so the good one is reached only if the tick carries on
    // past the exception.
    bad->addEventListener(Event::ENTER_FRAME, Listener::fromFunction([](Event&) {
                              throw std::runtime_error("symbol not found: ghost");
                          }));
    good->addEventListener(Event::ENTER_FRAME, record("good"));
    EXPECT_TRUE(stage->tick());
    EXPECT_EQ(order, (std::vector<std::string>{"good:enterFrame"}));
    EXPECT_TRUE(logged("symbol not found: ghost"));
}

TEST_F(StageTick, ActivateAndDeactivateAreBroadcast) {
    auto detached = std::make_shared<Sprite>();
    detached->addEventListener(Event::ACTIVATE, record("d"));
    detached->addEventListener(Event::DEACTIVATE, record("d"));
    stage->handleDeactivate();
    stage->handleActivate();
    EXPECT_EQ(order, (std::vector<std::string>{"d:deactivate", "d:activate"}));
}

}  // namespace
