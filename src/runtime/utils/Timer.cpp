#include "runtime/utils/Timer.h"

#include <algorithm>
#include <cmath>

#include "runtime/events/TimerEvent.h"
#include "runtime/system/WeakRef.h"

namespace rt {

namespace {
double sane(double ms) {
    return std::isfinite(ms) ? std::max(1.0, ms) : 1.0;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delay_(sane(delayMs)), repeatCount_(std::max(0, repeatCount)) {}

Timer::~Timer() {
    stop();
}

void Timer::setDelay(double ms) {
    delay_ = sane(ms);
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int n) {
    repeatCount_ = std::max(0, n);
    if (running() && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
    if (running()) return;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) currentCount_ = 0;
    schedule(MainLoop::instance().now() + delay_);
}

void Timer::stop() {
    if (!running()) return;
    MainLoop::instance().cancel(id_);
    id_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::schedule(double dueMs) {
    WeakRef<Timer> self(this);
    id_ = MainLoop::instance().schedule(dueMs, [self, dueMs] {
        if (Timer* t = self.get()) t->fire(dueMs);
    });
}

void Timer::fire(double dueMs) {
    auto hold = strongRef();
    // A timer kept by value cannot be held: a handler may release it with its owner.
    std::weak_ptr<void> alive = aliveToken();
    id_ = 0;
    ++currentCount_;
    bool done = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // The next run is booked before the handlers, so a handler's stop() cancels it. Periods are
    // counted from the due time, so a late delivery does not shift the following ones.
    if (!done) schedule(std::max(dueMs + delay_, MainLoop::instance().now()));
    dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER));
    if (done && !alive.expired())
        dispatchEvent(std::make_shared<TimerEvent>(TimerEvent::TIMER_COMPLETE));
}

}  // namespace rt
