/*
 * Adds an error text and ID to the base event, and gives subclasses a shared text form to print
 * under their own name.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

// An error reported by an event, with its text.
class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    ErrorEvent(std::string type, bool bubbles = false, bool cancelable = false,
               std::string text = "", int errorID = 0);

    const std::string& text() const { return text_; }
    // Listeners later in the same dispatch see the new text, and so does a later clone.
    void setText(std::string t) { text_ = std::move(t); }
    int errorID() const { return errorID_; }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

protected:
    std::string formatError(const std::string& className) const;

private:
    std::string text_;
    int errorID_;
};

}  // namespace rt
