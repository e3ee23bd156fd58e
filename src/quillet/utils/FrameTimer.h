#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "quillet/utils/QuilletUtilsVersion.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObject;
}

namespace quillet {

// A timer counted in frames of the shared frame pump: an alarm every `frames` frames, repeated
// `repeat` more times, then a finish. Timers live in one list from their making until their
// last alarm or their deletion; the list hears the pump only while it holds a timer.
class FrameTimer : public rt::EventDispatcher {
public:
    static constexpr const char* VERSION = quillet_utils_internal::VERSION;
    static constexpr const char* FRAMETIMER_ALARM = "FRAMETIMER_ALARM";
    static constexpr const char* FRAMETIMER_FINISH = "FRAMETIMER_FINISH";
    using Callback = std::function<void()>;

    // Makes a running timer and puts it in the list. With `ms` > 0 and a display object, the
    // frames per alarm are ms / 1000 x the stage's frame rate; an object off the stage then
    // throws std::invalid_argument("mc didn`t connect stage").
    static std::shared_ptr<FrameTimer> make(unsigned frames, unsigned repeat = 0, double ms = 0,
                                            const rt::DisplayObject* mc = nullptr);

    // Stores the callbacks and returns the timer's id.
    static unsigned push(const std::shared_ptr<FrameTimer>& timer, Callback alarm = nullptr,
                         Callback finish = nullptr);
    static void pauseById(unsigned id);
    static void reStartById(unsigned id);
    static void delById(unsigned id);
    // Every timer freezes (running flags kept) until reStartAll.
    static void pauseAll();
    static void reStartAll();
    static void delAll();
    static std::size_t count();

    void pause() { running_ = false; }
    void reStart() { running_ = true; }
    // Takes the timer out of the list.
    void destroy();
    unsigned id() const { return id_; }
    bool running() const { return running_; }

    FrameTimer(unsigned frames, unsigned repeat, unsigned id);

private:
    static void onFrame(rt::Event&);
    static void listen(bool on);
    static void remove(const FrameTimer* timer);
    void tick();

    unsigned frames_;
    unsigned repeat_;
    unsigned counted_ = 0;
    bool running_ = true;
    unsigned id_;
    Callback alarm_;
    Callback finish_;
};

}  // namespace quillet
