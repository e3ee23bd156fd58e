/*
 * Runs callbacks after a number of frames, driven by one shared enter-frame listener. make adds a
 * timer to the shared list and attaches the listener, push gives the timer its callbacks, and each
 * frame event ticks the listed timers in order. A timer leaves the list after its last alarm or
 * when deleted, and the listener is detached once the list is empty.
 */
#include "quillet/utils/FrameTimer.h"

#include <stdexcept>

#include "quillet/utils/VudiveEnterFrame.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ServiceSlot.h"

namespace quillet {

namespace {

struct Timers {
    std::vector<std::shared_ptr<FrameTimer>> list;
    unsigned nextId = 1;
    bool listening = false;
    // Position of the pass under way, so a removal during it does not skip the next timer.
    std::ptrdiff_t walk = 0;
    bool walking = false;
};

Timers& timers() {
    static constinit rt::ServiceSlot<Timers> slot;
    return slot.get();
}

const char kListenerKey = 0;

rt::Listener frameListener(void (*fn)(rt::Event&)) {
    // Adding and removing build separate Listener objects, so both pass the same function and key
    // address to refer to one registration.
    return rt::Listener::fromFunction(fn, &kListenerKey);
}

}  // namespace

FrameTimer::FrameTimer(unsigned frames, unsigned repeat, unsigned id)
    : frames_(frames), repeat_(repeat), id_(id) {}

// A positive `ms` together with `mc` replaces `frames`, using the stage's rate at this moment: 500
// ms at 30 frames a second gives 15. Fractions are cut off, so 50 ms at 24 gives 1.
std::shared_ptr<FrameTimer> FrameTimer::make(unsigned frames, unsigned repeat, double ms,
                                             const rt::DisplayObject* mc) {
    if (ms > 0 && mc != nullptr) {
        const rt::Stage* stage = mc->stage();
        if (stage == nullptr) throw std::invalid_argument("mc didn`t connect stage");
        frames = static_cast<unsigned>(ms / 1000.0 * stage->frameRate());
    }
    Timers& t = timers();
    auto timer = rt::make<FrameTimer>(frames, repeat, t.nextId++);
    t.list.push_back(timer);
    listen(true);
    return timer;
}

unsigned FrameTimer::push(const std::shared_ptr<FrameTimer>& timer, Callback alarm,
                          Callback finish) {
    // 0 stands for no timer, as ids start at 1.
    if (!timer) return 0;
    timer->alarm_ = std::move(alarm);
    timer->finish_ = std::move(finish);
    return timer->id_;
}

void FrameTimer::listen(bool on) {
    Timers& t = timers();
    if (on == t.listening) return;
    t.listening = on;
    auto pump = VudiveEnterFrame::instance();
    if (on)
        pump->addEventListener(rt::Event::ENTER_FRAME, frameListener(&FrameTimer::onFrame));
    else
        pump->removeEventListener(rt::Event::ENTER_FRAME, frameListener(&FrameTimer::onFrame));
}

void FrameTimer::remove(const FrameTimer* timer) {
    Timers& t = timers();
    for (std::size_t i = 0; i < t.list.size(); ++i) {
        if (t.list[i].get() != timer) continue;
        t.list.erase(t.list.begin() + static_cast<std::ptrdiff_t>(i));
        // Steps back when the removed timer is at or before the current position. Removing index 1
        // during position 2 sets walk to 1, and the loop's increment lands on 2, where the next
        // timer now sits. Removing index 0 at position 0 gives -1, hence the signed type.
        if (t.walking && static_cast<std::ptrdiff_t>(i) <= t.walk) --t.walk;
        break;
    }
    if (t.list.empty()) listen(false);
}

void FrameTimer::onFrame(rt::Event&) {
    Timers& t = timers();
    // A frame event raised from inside a callback is ignored, so passes never nest.
    if (t.walking) return;
    t.walking = true;
    // Walked by position with the size read afresh: callbacks may add and remove timers.
    for (t.walk = 0; t.walk < static_cast<std::ptrdiff_t>(t.list.size()); ++t.walk) {
        std::shared_ptr<FrameTimer> timer = t.list[static_cast<std::size_t>(t.walk)];
        timer->tick();
    }
    t.walking = false;
}

void FrameTimer::tick() {
    if (!running_) return;
    if (counted_ < frames_) {
        ++counted_;
        return;
    }
    // Keeps the timer alive to the end of this method even if a callback removes it from the list.
    auto self = std::static_pointer_cast<FrameTimer>(strongRef());
    dispatchEvent(FRAMETIMER_ALARM);
    if (alarm_) alarm_();
    // Restarts at 1 because the alarm's own frame counts: with frames_ at 3, two ticks raise it to
    // 3 and the third fires, a period of 3.
    counted_ = 1;
    // repeat_ counts the alarms after the first, so 2 gives three alarms, and finish follows the
    // last one.
    if (repeat_ == 0) {
        dispatchEvent(FRAMETIMER_FINISH);
        if (finish_) finish_();
        remove(this);
    } else {
        --repeat_;
    }
}

void FrameTimer::pauseById(unsigned id) {
    for (auto& timer : timers().list)
        if (timer->id_ == id) timer->pause();
}

void FrameTimer::reStartById(unsigned id) {
    for (auto& timer : timers().list)
        if (timer->id_ == id) timer->reStart();
}

void FrameTimer::delById(unsigned id) {
    for (auto& timer : timers().list) {
        if (timer->id_ == id) {
            remove(timer.get());
            // Must return at once, because the erase invalidates the loop's iterators.
            return;
        }
    }
}

// Detaches only the shared listener; timers keep their counts and running state. Making a new
// timer attaches it again.
void FrameTimer::pauseAll() {
    listen(false);
}

void FrameTimer::reStartAll() {
    if (!timers().list.empty()) listen(true);
}

// Timers dropped here get no finish event or callback.
void FrameTimer::delAll() {
    timers().list.clear();
    listen(false);
}

std::size_t FrameTimer::count() {
    return timers().list.size();
}

void FrameTimer::destroy() {
    remove(this);
    // Clearing the callbacks releases whatever they captured, even if someone still holds the
    // timer.
    alarm_ = nullptr;
    finish_ = nullptr;
}

}  // namespace quillet
