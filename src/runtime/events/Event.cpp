/*
 * Implements the base event's copy and text form, which subclasses extend with their own fields.
 */
#include "runtime/events/Event.h"

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

std::shared_ptr<Event> Event::clone() const {
    // Phase, target and the stop and prevent flags start afresh, so a copy of a stopped event can
    // be dispatched again.
    return std::make_shared<Event>(type_, bubbles_, cancelable_);
}

std::string Event::toString() const {
    return formatToString("Event");
}

std::string Event::formatToString(const std::string& className, const std::string& extra) const {
    return "[" + className + " type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") +
           " eventPhase=" + std::to_string(phase_) + extra + "]";
}

}  // namespace rt
