#pragma once
#include "runtime/system/MainLoop.h"

namespace headless {

// A clock that moves only when told: tests step frames and set the wall clock.
class VirtualClock : public rt::Clock {
public:
    double monotonicMs() const override { return monotonic_; }
    double wallMs() const override { return wallStart_ + (monotonic_ - wallSetAt_); }

    void advanceTo(double ms) {
        if (ms > monotonic_) monotonic_ = ms;
    }
    void advanceBy(double ms) { advanceTo(monotonic_ + ms); }
    // Sets the wall clock (ms since the epoch); it then moves on with the monotonic clock.
    void setWall(double epochMs) {
        wallStart_ = epochMs;
        wallSetAt_ = monotonic_;
    }

private:
    double monotonic_ = 0;
    double wallStart_ = 1767225600000.0;  // 2026-01-01 00:00:00 UTC
    double wallSetAt_ = 0;
};

}  // namespace headless
