/*
 * Implements a focus change event that refers weakly to the object on the other side of the
 * change.
 */
#include "runtime/events/FocusEvent.h"

#include "runtime/display/InteractiveObject.h"

namespace rt {

FocusEvent::FocusEvent(std::string type, bool bubbles, bool cancelable,
                       InteractiveObject* relatedObject)
    : Event(std::move(type), bubbles, cancelable), related_(relatedObject) {}

std::shared_ptr<Event> FocusEvent::clone() const {
    // If the related object has gone by now, the copy carries null.
    return std::make_shared<FocusEvent>(type(), bubbles(), cancelable(), related_.get());
}

std::string FocusEvent::toString() const {
    // The shiftKey and keyCode parts are fixed text, since the event stores neither.
    return formatToString("FocusEvent", std::string(" relatedObject=") +
                                            (related_ ? "[object InteractiveObject]" : "null") +
                                            " shiftKey=false keyCode=0");
}

}  // namespace rt
