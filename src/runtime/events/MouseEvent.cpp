/*
 * Stores a pointer event's positions, button state and wheel delta as the sender gives them,
 * without converting between the two coordinate spaces.
 */
#include "runtime/events/MouseEvent.h"

#include "runtime/display/InteractiveObject.h"
#include "runtime/utils/Numbers.h"

namespace rt {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, Point local,
                       Point stagePoint, InteractiveObject* relatedObject, bool buttonDown,
                       int delta)
    : Event(std::move(type), bubbles, cancelable),
      local_(local),
      stage_(stagePoint),
      related_(relatedObject),
      buttonDown_(buttonDown),
      delta_(delta) {}

std::shared_ptr<Event> MouseEvent::clone() const {
    // The related object is read through its weak reference, so a copy made after that object has
    // gone holds null.
    return std::make_shared<MouseEvent>(type(), bubbles(), cancelable(), local_, stage_,
                                        related_.get(), buttonDown_, delta_);
}

std::string MouseEvent::toString() const {
    // Coordinates may be fractional and go through numberToString, while delta is an integer. The
    // three modifier keys are fixed text because the event does not store them.
    return formatToString(
        "MouseEvent",
        " localX=" + numberToString(local_.x) + " localY=" + numberToString(local_.y) +
            " stageX=" + numberToString(stage_.x) + " stageY=" + numberToString(stage_.y) +
            " relatedObject=" + (related_ ? "[object InteractiveObject]" : "null") +
            " ctrlKey=false altKey=false shiftKey=false buttonDown=" +
            (buttonDown_ ? "true" : "false") + " delta=" + std::to_string(delta_));
}

}  // namespace rt
