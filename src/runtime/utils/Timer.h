#pragma once
#include "runtime/events/EventDispatcher.h"
#include "runtime/system/MainLoop.h"

namespace rt {

// A real-time repeating timer on the main loop: "timer" every `delay` ms, and "timerComplete"
// after the last of `repeatCount` runs (0 = forever). Independent of frames and of the frame
// rate. Starting a running timer changes nothing; stop then start begins the period again.
// The timer's pending run is cancelled when it is destroyed.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // A change while running restarts the period. Delays below 1 ms count as 1 ms.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n);
    int currentCount() const { return currentCount_; }
    bool running() const { return id_ != 0; }

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void schedule(double dueMs);
    void fire(double dueMs);

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    MainLoop::TimerId id_ = 0;
};

}  // namespace rt
