#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace rt {

template <class T>
class ServiceSlot;

// Time sources. The window backend reads the real clocks; the headless backend steps virtual ones.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start; drives timers.
    virtual double monotonicMs() const = 0;
    // Wall-clock milliseconds since the Unix epoch (local time is derived from it).
    virtual double wallMs() const = 0;
};

// The single-threaded event loop's queue of due work: real-time timers and completions posted
// from other threads (audio callbacks, network transfers). Backends drain it between frames;
// game code never runs on another thread.
class MainLoop {
public:
    using TimerId = std::uint64_t;

    static MainLoop& instance();

    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() const { return *clock_; }
    double now() const { return clock_->monotonicMs(); }

    // Runs `fn` once at monotonic time `dueMs` (between frames). Timers due at the same time run
    // in the order they were scheduled.
    TimerId schedule(double dueMs, std::function<void()> fn);
    void cancel(TimerId id);
    std::optional<double> nextDue() const;

    // Queues `fn` for the main loop; safe to call from any thread.
    void post(std::function<void()> fn);

    // Runs every posted task, then every timer due at or before `upToMs`, in due order. The
    // virtual clock of the headless backend is moved to each timer's due time before it runs.
    // Each callback is guarded: an exception is logged and the rest still run.
    void runDue(double upToMs, const std::function<void(double)>& advanceClockTo = nullptr);
    void runPosted();

    // Drops all timers and tasks (tests start from a clean loop).
    void reset();

private:
    MainLoop();
    friend class ServiceSlot<MainLoop>;
    std::shared_ptr<Clock> clock_;
    struct Key {
        double due;
        TimerId seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };
    std::map<Key, std::function<void()>> timers_;
    std::map<TimerId, double> dueOf_;
    TimerId nextId_ = 1;
    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace rt
