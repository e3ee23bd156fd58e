/*
 * Builds, copies and prints an event that carries an error text and a numeric ID on top of the
 * base event's type and flags.
 */
#include "runtime/events/ErrorEvent.h"

namespace rt {

ErrorEvent::ErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text,
                       int errorID)
    : Event(std::move(type), bubbles, cancelable), text_(std::move(text)), errorID_(errorID) {}

std::shared_ptr<Event> ErrorEvent::clone() const {
    return std::make_shared<ErrorEvent>(type(), bubbles(), cancelable(), text_, errorID_);
}

// Subclasses pass their own name here and share the layout; the ID is left out of the text.
std::string ErrorEvent::formatError(const std::string& className) const {
    return formatToString(className, " text=\"" + text_ + "\"");
}

std::string ErrorEvent::toString() const {
    return formatError("ErrorEvent");
}

}  // namespace rt
