/*
 * Builds, copies and prints touch events; the fields set in the constructor have no setters, so
 * clone() and toString() read the values the event was made with.
 */
#include "runtime/events/TouchEvent.h"

#include "runtime/utils/Numbers.h"

namespace rt {

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable, int touchPointID,
                       bool isPrimaryTouchPoint, Point local, Point stagePoint)
    : Event(std::move(type), bubbles, cancelable),
      id_(touchPointID),
      primary_(isPrimaryTouchPoint),
      local_(local),
      stage_(stagePoint) {}

// The arguments follow the constructor's order; a field added to the class has to be passed here
// too, or copies fall back to its default.
std::shared_ptr<Event> TouchEvent::clone() const {
    return std::make_shared<TouchEvent>(type(), bubbles(), cancelable(), id_, primary_, local_,
                                        stage_);
}

std::string TouchEvent::toString() const {
    return formatToString(
        "TouchEvent",
        " touchPointID=" + std::to_string(id_) +
            " isPrimaryTouchPoint=" + (primary_ ? "true" : "false") +
            " localX=" + numberToString(local_.x) + " localY=" + numberToString(local_.y) +
            " stageX=" + numberToString(stage_.x) + " stageY=" + numberToString(stage_.y));
}

}  // namespace rt
