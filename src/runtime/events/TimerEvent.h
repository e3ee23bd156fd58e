/*
 * Defines the event type for timers, which adds no data of its own to Event, so its copy is
 * rebuilt from the type string and the two flags alone.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Overridden so that a copy made through an Event pointer stays a TimerEvent.
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<TimerEvent>(type(), bubbles(), cancelable());
    }
    std::string toString() const override { return formatToString("TimerEvent"); }
};

}  // namespace rt
