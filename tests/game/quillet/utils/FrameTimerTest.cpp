// Frame-counted timers and the shared frame pump they run on.
#include <gtest/gtest.h>

#include <vector>

#include "quillet/utils/FrameTimer.h"
#include "quillet/utils/VudiveEnterFrame.h"
#include "runtime/display/Sprite.h"
#include "support/HeadlessFixture.h"

namespace quillet {
namespace {

class FrameTimerTest : public HeadlessFixture {
protected:
    void TearDown() override {
        FrameTimer::delAll();
        HeadlessFixture::TearDown();
    }
    // The frame events (1-based, since the timer was made) on which `timer` gave its alarms.
    std::vector<int> alarmsOver(const std::shared_ptr<FrameTimer>& timer, int frames,
                                bool* finished = nullptr) {
        std::vector<int> at;
        int frame = 0;
        FrameTimer::push(
            timer, [&] { at.push_back(frame); },
            [&] {
                if (finished) *finished = true;
            });
        for (frame = 1; frame <= frames; ++frame) runtime().stepFrame();
        return at;
    }
};

// N frames and a repeat count R: alarms on frame N + 1, then every N frames, R + 1 in all, the
// finish in the frame of the last one; the list then lets go of the pump.
TEST_F(FrameTimerTest, AlarmsOnTheFramesItCountsThenFinishes) {
    bool finished = false;
    EXPECT_EQ(alarmsOver(FrameTimer::make(3, 2), 14, &finished), (std::vector<int>{4, 7, 10}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(FrameTimer::count(), 0u);
    EXPECT_FALSE(VudiveEnterFrame::instance()->hearing());

    EXPECT_EQ(alarmsOver(FrameTimer::make(0, 2), 5), (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameTimerTest, MillisecondsBecomeFramesOfTheStage) {
    auto sprite = rt::make<rt::Sprite>();
    EXPECT_THROW(FrameTimer::make(1, 0, 100, sprite.get()), std::invalid_argument);
    stage().addChild(sprite);
    // 100 ms at 30 frames a second: 3 frames, so the alarm is on the fourth frame event.
    EXPECT_EQ(alarmsOver(FrameTimer::make(1, 0, 100, sprite.get()), 6), (std::vector<int>{4}));
}

TEST_F(FrameTimerTest, PauseAllFreezesCountsAndRestartContinuesThem) {
    auto timer = FrameTimer::make(4);
    std::vector<int> at;
    int frame = 0;
    FrameTimer::push(timer, [&] { at.push_back(frame); });
    for (frame = 1; frame <= 2; ++frame) runtime().stepFrame();
    FrameTimer::pauseAll();
    for (; frame <= 10; ++frame) runtime().stepFrame();
    FrameTimer::reStartAll();
    for (; frame <= 14; ++frame) runtime().stepFrame();
    // Two frames counted before the pause, three more after it: the fifth counted frame.
    EXPECT_EQ(at, (std::vector<int>{13}));

    // A paused id is passed over; its count resumes with it.
    auto other = FrameTimer::make(0, 5);
    int alarms = 0;
    const unsigned id = FrameTimer::push(other, [&] { ++alarms; });
    FrameTimer::pauseById(id);
    runtime().stepFrames(3);
    EXPECT_EQ(alarms, 0);
    FrameTimer::reStartById(id);
    runtime().stepFrames(2);
    EXPECT_EQ(alarms, 2);
}

// A timer whose alarm deletes the next timer, or itself, does not make the pass skip or
// revisit anyone.
TEST_F(FrameTimerTest, RemovalsDuringThePassSkipNobody) {
    auto first = FrameTimer::make(0, 9);
    auto second = FrameTimer::make(0, 9);
    auto third = FrameTimer::make(0, 9);
    int secondRuns = 0, thirdRuns = 0;
    FrameTimer::push(first, [&] { first->destroy(); });
    FrameTimer::push(second, [&] { ++secondRuns; });
    FrameTimer::push(third, [&] { ++thirdRuns; });
    runtime().stepFrame();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(thirdRuns, 1);
    EXPECT_EQ(FrameTimer::count(), 2u);

    FrameTimer::delById(second->id());
    runtime().stepFrame();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(thirdRuns, 2);
}

}  // namespace
}  // namespace quillet
