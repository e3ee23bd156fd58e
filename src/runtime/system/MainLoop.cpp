/*
 * Queues timers and posted tasks and runs them on the thread that drains the loop. timers_ orders
 * the callbacks by due time and then id, while dueOf_ maps an id back to its due time so that
 * cancel() can rebuild the key; the two maps must change together. Only posted_ is shared with
 * other threads, so it alone has a mutex.
 */
#include "runtime/system/MainLoop.h"

#include <chrono>

#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
class SteadyClock : public Clock {
public:
    double monotonicMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now() - start_).count();
    }
    double wallMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
}  // namespace

MainLoop::MainLoop() : clock_(std::make_shared<SteadyClock>()) {}

MainLoop& MainLoop::instance() {
    static constinit ServiceSlot<MainLoop> slot;
    return slot.get();
}

void MainLoop::setClock(std::shared_ptr<Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
}

MainLoop::TimerId MainLoop::schedule(double dueMs, std::function<void()> fn) {
    TimerId id = nextId_++;
    timers_.emplace(Key{dueMs, id}, std::move(fn));
    dueOf_[id] = dueMs;
    return id;
}

void MainLoop::cancel(TimerId id) {
    auto it = dueOf_.find(id);
    if (it == dueOf_.end()) return;
    timers_.erase(Key{it->second, id});
    dueOf_.erase(it);
}

std::optional<double> MainLoop::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.due;
}

void MainLoop::post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void MainLoop::runPosted() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        // Taking the whole queue lets tasks run without the lock, so they may call post(); what
        // they add waits for the next runPosted().
        batch.swap(posted_);
    }
    for (auto& fn : batch) guarded("posted task", fn);
}

void MainLoop::runDue(double upToMs, const std::function<void(double)>& advanceClockTo) {
    runPosted();
    // The front is read afresh each pass: with upToMs 100, a timer at 40 that schedules one at 90
    // has it run in this call.
    while (!timers_.empty() && timers_.begin()->first.due <= upToMs) {
        auto it = timers_.begin();
        Key key = it->first;
        // The entry leaves both maps before its callback runs, so the callback may schedule,
        // cancel its own id or reset the loop without touching a dead iterator.
        auto fn = std::move(it->second);
        timers_.erase(it);
        dueOf_.erase(key.seq);
        if (advanceClockTo) advanceClockTo(key.due);
        guarded("timer", fn);
        runPosted();
    }
}

void MainLoop::reset() {
    timers_.clear();
    dueOf_.clear();
    std::lock_guard lock(postedMutex_);
    posted_.clear();
}

}  // namespace rt
