/*
 * Stores the key data given by the sender and reproduces it when the event is copied or printed.
 */
#include "runtime/events/KeyboardEvent.h"

namespace rt {

namespace {
const char* b(bool v) {
    return v ? "true" : "false";
}
}  // namespace

KeyboardEvent::KeyboardEvent(std::string type, bool bubbles, bool cancelable, unsigned charCode,
                             int keyCode, bool ctrlKey, bool altKey, bool shiftKey)
    : Event(std::move(type), bubbles, cancelable),
      charCode_(charCode),
      keyCode_(keyCode),
      ctrl_(ctrlKey),
      alt_(altKey),
      shift_(shiftKey) {}

std::shared_ptr<Event> KeyboardEvent::clone() const {
    // The current codes are copied, including changes made through the setters.
    return std::make_shared<KeyboardEvent>(type(), bubbles(), cancelable(), charCode_, keyCode_,
                                           ctrl_, alt_, shift_);
}

std::string KeyboardEvent::toString() const {
    // With charCode 97, keyCode 65 and no modifiers the added part reads " charCode=97 keyCode=65
    // keyLocation=0 ctrlKey=false altKey=false shiftKey=false"; keyLocation is fixed text.
    return formatToString("KeyboardEvent", " charCode=" + std::to_string(charCode_) +
                                               " keyCode=" + std::to_string(keyCode_) +
                                               " keyLocation=0 ctrlKey=" + b(ctrl_) +
                                               " altKey=" + b(alt_) + " shiftKey=" + b(shift_));
}

}  // namespace rt
