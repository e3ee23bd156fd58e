#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/MainLoop.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::MainLoop;

// Writes what happens, with the virtual time it happened at, into one shared list.
struct Journal : rt::Object {
    std::vector<std::string> entries;
    void note(const std::string& what) {
        entries.push_back(what + "@" +
                          std::to_string(std::llround(MainLoop::instance().now() * 1000)));
    }
    void onFrame(rt::Event&) { note("tick"); }
    void onKey(rt::KeyboardEvent& e) { note(e.type() + ":" + std::to_string(e.keyCode())); }
    void timerAt(double due, const std::string& name) {
        MainLoop::instance().schedule(due, [this, name] { note(name); });
    }
};

struct Seen : rt::Object {
    std::vector<std::string> seen;
    void any(rt::Event& e) { seen.push_back(e.type()); }
};

using HeadlessTime = HeadlessFixture;

// Timers falling between two frames run between them, in due order (not scheduling order), each
// with the clock at its own due time, and a timer due exactly at the next frame runs before it.
// Times are in microseconds. A timer that schedules a follow-up inside the same gap sees it run
// in that gap too.
TEST_F(HeadlessTime, TimersBetweenFramesFireInDueOrderBeforeTheNextTick) {
    Journal j;
    stage().addEventListener(rt::Event::ENTER_FRAME, &j, &Journal::onFrame);
    j.timerAt(25, "c");
    j.timerAt(5, "a");
    j.timerAt(1000.0 / 30, "atFrame");
    j.timerAt(40, "nextGap");
    MainLoop::instance().schedule(10, [&j] {
        j.note("b");
        j.timerAt(MainLoop::instance().now() + 2, "b2");
    });

    EXPECT_TRUE(runtime().stepFrame());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a@5000", "b@10000", "b2@12000", "c@25000",
                                                   "atFrame@33333", "tick@33333"}));
    j.entries.clear();
    runtime().stepFrame();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"nextGap@40000", "tick@66667"}));
}

// Thirty frames at 30 fps are exactly one second, so a one-second timer is due before the 30th
// tick and not after it (summing 33.33 ms steps would overshoot by a rounding error).
TEST_F(HeadlessTime, WholeSecondsOfFramesLandOnWholeMilliseconds) {
    Journal j;
    stage().addEventListener(rt::Event::ENTER_FRAME, &j, &Journal::onFrame);
    j.timerAt(1000, "second");
    runtime().stepFrames(29);
    j.entries.clear();
    runtime().stepFrame();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"second@1000000", "tick@1000000"}));
    EXPECT_EQ(runtime().now(), 1000.0);
}

// At frame rate 0 no frame runs, but time still passes and timers still fire; a new rate takes
// effect from the next step.
TEST_F(HeadlessTime, FrameRateZeroStopsTicksButNotTimers) {
    Journal j;
    stage().addEventListener(rt::Event::ENTER_FRAME, &j, &Journal::onFrame);
    stage().setFrameRate(0);
    j.timerAt(50, "t");
    EXPECT_FALSE(runtime().stepFrame());
    EXPECT_FALSE(runtime().stepFrame());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"t@50000"}));
    EXPECT_NEAR(runtime().now(), 2000.0 / 30, 1e-9);

    j.entries.clear();
    stage().setFrameRate(40);
    EXPECT_TRUE(runtime().stepFrame());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"tick@91667"}));
}

// advanceTime runs timers without a frame; the wall clock moves with the monotonic one from
// wherever it was set.
TEST_F(HeadlessTime, AdvanceTimeAndTheSettableWallClock) {
    Journal j;
    stage().addEventListener(rt::Event::ENTER_FRAME, &j, &Journal::onFrame);
    j.timerAt(300, "t");
    runtime().advanceTime(299.5);
    EXPECT_TRUE(j.entries.empty());
    runtime().advanceTime(0.5);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"t@300000"}));

    const double set = 1767225600000.0 + 9 * 3600e3 + 5 * 60e3 + 3042;  // 09:05:03.042 UTC
    runtime().setWallClock(set);
    EXPECT_EQ(MainLoop::instance().clock().wallMs(), set);
    runtime().stepFrames(30);
    EXPECT_EQ(MainLoop::instance().clock().wallMs(), set + 1000);
    EXPECT_EQ(runtime().now(), 1300.0);
}

using HeadlessInput = HeadlessFixture;

// A held key arrives as repeated key downs, then one key up, at the focused object and bubbling
// to the stage.
TEST_F(HeadlessInput, KeyRepeatArrivesAsRepeatedKeyDowns) {
    Journal atField, atStage;
    auto field = std::make_shared<rt::Sprite>();
    stage().addChild(field);
    field->addEventListener(rt::KeyboardEvent::KEY_DOWN, &atField, &Journal::onKey);
    stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, &atStage, &Journal::onKey);
    stage().addEventListener(rt::KeyboardEvent::KEY_UP, &atStage, &Journal::onKey);
    runtime().focus(field.get());

    runtime().keyRepeat(32, 2, ' ');
    EXPECT_EQ(atField.entries,
              (std::vector<std::string>{"keyDown:32@0", "keyDown:32@0", "keyDown:32@0"}));
    EXPECT_EQ(atStage.entries, (std::vector<std::string>{"keyDown:32@0", "keyDown:32@0",
                                                         "keyDown:32@0", "keyUp:32@0"}));
}

// The pointer, touch and window helpers reach the object under the point in the order a real
// press makes them: a click is a move, a press and a release.
TEST_F(HeadlessInput, PointerTouchAndWindowEventsReachTheirTargets) {
    Seen events;
    auto button = std::make_shared<rt::Sprite>();
    auto face = std::make_shared<rt::Shape>();
    face->graphics().beginFill(0x00FF00);
    face->graphics().drawRect(100, 100, 50, 50);
    face->graphics().endFill();
    button->addChild(face);
    stage().addChild(button);
    for (const char* type : {"mouseDown", "mouseUp", "click", "touchBegin", "touchEnd"}) {
        button->addEventListener(type, &events, &Seen::any);
    }
    stage().addEventListener(rt::Event::ACTIVATE, &events, &Seen::any);
    stage().addEventListener(rt::Event::DEACTIVATE, &events, &Seen::any);

    runtime().click({120, 120});
    runtime().click({10, 10});  // beside the button: nothing reaches it
    runtime().touchBegin(1, {140, 140});
    runtime().touchEnd(1, {140, 140});
    runtime().deactivate();
    runtime().activate();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"mouseDown", "mouseUp", "click", "touchBegin",
                                                     "touchEnd", "deactivate", "activate"}));
}

// An exception escaping a timer is logged and the timers after it still run; the log is
// captured, not printed, and can be cleared.
TEST_F(HeadlessTime, ErrorsInTimersAreCapturedInTheLog) {
    Journal j;
    MainLoop::instance().schedule(5, [] { throw std::runtime_error("boom in timer"); });
    j.timerAt(6, "after");
    runtime().stepFrame();
    EXPECT_EQ(j.entries.front(), "after@6000");
    EXPECT_TRUE(runtime().logContains("boom in timer"));
    runtime().clearLog();
    EXPECT_TRUE(runtime().logLines().empty());
}

// A frame handler that throws every frame does not end the run: each error is logged, other
// objects' handlers still run, and the frames go on, as they do in the window.
TEST_F(HeadlessTime, ErrorsInFrameHandlersAreLoggedAndTheFramesGoOn) {
    struct Thrower : rt::Object {
        void onFrame(rt::Event&) { throw std::runtime_error("boom in frame"); }
    } thrower;
    Journal j;
    stage().addEventListener(rt::Event::ENTER_FRAME, &thrower, &Thrower::onFrame);
    auto other = std::make_shared<rt::Sprite>();
    other->addEventListener(rt::Event::ENTER_FRAME, &j, &Journal::onFrame);
    runtime().stepFrames(3);
    EXPECT_EQ(j.entries.size(), 3u);
    EXPECT_TRUE(runtime().logContains("boom in frame"));
}

// A runtime starts from a clean slate: an empty main loop at time 0, no saves and its own
// sound device. A timer or a save left by an earlier test never leaks into the next.
TEST(HeadlessRuntimeLifetime, EachRuntimeStartsClean) {
    bool fired = false;
    {
        headless::HeadlessRuntime first;
        first.advanceTime(100);
        MainLoop::instance().schedule(150, [&fired] { fired = true; });
        auto save = rt::SharedObject::getLocal("leak");
        ASSERT_TRUE(save);
        save->data()["k"] = 1;
        save->flush();
    }
    headless::HeadlessRuntime second;
    EXPECT_THROW(headless::HeadlessRuntime third, std::logic_error);
    EXPECT_EQ(second.now(), 0.0);
    second.advanceTime(1000);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(rt::SharedObject::getLocal("leak")->data().contains("k"));
    EXPECT_EQ(rt::SoundMixer::device().get(), &second.audio());
}

}  // namespace

namespace {

using HeadlessRender = HeadlessFixture;

// The picture on request: white stage, content at its place times the scale; a file that cannot
// be written is reported, not thrown.
TEST_F(HeadlessRender, RendersTheStageAtAScaleAndWritesPng) {
    auto box = std::make_shared<rt::Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 50, 50);
    box->graphics().endFill();
    box->setX(100);
    box->setY(100);
    stage().addChild(box);

    auto image = runtime().renderImage(2);
    ASSERT_EQ(image->width(), 1400);
    ASSERT_EQ(image->height(), 1020);
    EXPECT_EQ(image->getPixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(image->getPixel(198, 198), 0xFFFFFFu);
    EXPECT_EQ(image->getPixel(201, 201), 0xFF0000u);
    EXPECT_EQ(image->getPixel(298, 298), 0xFF0000u);
    EXPECT_EQ(image->getPixel(301, 250), 0xFFFFFFu);

    auto path = outputPath("headless-render.png");
    std::filesystem::remove(path);
    EXPECT_TRUE(runtime().renderPng(path.string(), 0.5));
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    EXPECT_FALSE(runtime().renderPng("/nonexistent-dir/x.png"));
    EXPECT_TRUE(runtime().logContains("render to PNG"));
}

}  // namespace
