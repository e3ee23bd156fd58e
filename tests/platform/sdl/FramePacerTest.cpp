#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace {

using sdl::FramePacer;

constexpr double kPeriod = 1000.0 / 30;

// Ticks that run a little late each time must not push the grid: the 30th tick is still due at
// exactly 1000 ms, not 1000 ms plus the sum of the delays.
TEST(FramePacer, SmallDelaysDoNotDrift) {
    FramePacer p;
    p.setFrameRate(30, 0);
    ASSERT_TRUE(p.due(0));
    double now = 0;
    for (int n = 0; n < 30; ++n) {
        now = *p.nextTickAt() + 4.0;  // every tick runs 4 ms late
        p.ticked(now);
    }
    EXPECT_NEAR(*p.nextTickAt(), 30 * kPeriod, 1e-6);
    EXPECT_FALSE(p.due(30 * kPeriod - 0.01));
    EXPECT_TRUE(p.due(30 * kPeriod));
}

// After a stall of several periods the pacer gives one tick and then a full period's rest,
// not a burst of the missed ticks.
TEST(FramePacer, LongStallReanchorsWithoutBurst) {
    FramePacer p;
    p.setFrameRate(30, 0);
    p.ticked(0);
    EXPECT_NEAR(*p.nextTickAt(), kPeriod, 1e-9);
    p.ticked(500);  // due at 33.3, ran at 500
    EXPECT_NEAR(*p.nextTickAt(), 500 + kPeriod, 1e-9);
    EXPECT_FALSE(p.due(510));
}

TEST(FramePacer, RateChangesApplyFromTheLastTick) {
    FramePacer p;
    p.setFrameRate(30, 0);
    p.ticked(0);
    p.setFrameRate(40, 10);
    EXPECT_NEAR(*p.nextTickAt(), 25, 1e-9);
    p.ticked(25);
    EXPECT_NEAR(*p.nextTickAt(), 50, 1e-9);

    // Rate 0: no tick is ever due, however long one waits.
    p.setFrameRate(0, 30);
    EXPECT_FALSE(p.nextTickAt().has_value());
    EXPECT_FALSE(p.due(1e9));

    // Back to 30 long after the last tick: the first tick comes at once, then the grid resumes.
    p.setFrameRate(30, 5000);
    EXPECT_TRUE(p.due(5000));
    p.ticked(5000);
    EXPECT_NEAR(*p.nextTickAt(), 5000 + kPeriod, 1e-9);
}

}  // namespace
