#pragma once
#include <atomic>
#include <memory>

namespace rt {

class ServiceSlots;

// The part of a slot the tear-down list sees.
class ServiceSlotBase {
protected:
    using Drop = void (*)(ServiceSlotBase&);
    constexpr explicit ServiceSlotBase(Drop drop) : drop_(drop) {}
    // Puts the slot on the tear-down list, once, when its first value is made.
    void enlist();

private:
    friend class ServiceSlots;
    Drop drop_;
    ServiceSlotBase* next_ = nullptr;  // the slot first used before this one
    bool enlisted_ = false;
};

// One piece of program-wide state (a registry, an installed service, a list the frame walks):
// its value is made on first use and torn down by ServiceSlots, the last used first, at exit or
// when a test resets everything. Declare a slot `static constinit` (at namespace scope or in a
// function), never on the stack or in an object: it is never destroyed itself, so a use during
// exit, even after the tear-down, finds a working slot; a value made that late stays until the
// process ends. Values go after the plain function statics made since the first slot was used,
// so a value must not need one of those in its destructor or in a thread it waits for.
//
// get() may race with another thread's first get() (both make a value, one is kept); reset()
// belongs to the main thread, with nothing else using the value.
template <class T>
class ServiceSlot : public ServiceSlotBase {
public:
    constexpr ServiceSlot() : ServiceSlotBase(&dropValue) {}
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    T& get() {
        if (T* v = value_.load(std::memory_order_acquire)) return *v;
        // Made outside any lock: the value's constructor may use other slots (which then come
        // before it on the tear-down list, so they go after it).
        std::unique_ptr<T> made(new T());  // `new`, so T may befriend its slot alone
        T* expected = nullptr;
        if (!value_.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
            return *expected;
        enlist();
        return *made.release();
    }

    // Drops the value now; the next get() makes a fresh one. A use of the slot from the
    // value's destructor already gets that fresh one.
    void reset() { std::unique_ptr<T> old(value_.exchange(nullptr, std::memory_order_acq_rel)); }

private:
    static void dropValue(ServiceSlotBase& slot) { static_cast<ServiceSlot&>(slot).reset(); }

    std::atomic<T*> value_{nullptr};
};

// The tear-down list of every slot that has had a value, newest first.
class ServiceSlots {
public:
    // Drops every slot's value, the slot first used last going first; the next use of any slot
    // makes a fresh value. Runs by itself when the program exits; tests call it to start from
    // nothing. Main thread only, with none of the values in use.
    static void resetAll();

private:
    friend class ServiceSlotBase;
    static void enlist(ServiceSlotBase& slot);
};

}  // namespace rt
