#pragma once
#include "runtime/events/Event.h"
#include "runtime/system/WeakRef.h"

namespace rt {

class InteractiveObject;

// Sent to the object that loses ("focusOut") or gains ("focusIn") the keyboard focus.
class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    FocusEvent(std::string type, bool bubbles = true, bool cancelable = false,
               InteractiveObject* relatedObject = nullptr);

    // The other side of the change: the new focus for focusOut, the old one for focusIn.
    InteractiveObject* relatedObject() const { return related_.get(); }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    WeakRef<InteractiveObject> related_;
};

}  // namespace rt
