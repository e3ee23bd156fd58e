/*
 * Declares the touch event: an Event that also carries the id of the touch point, whether it is
 * the primary one, and its position as two separate points, local and stage.
 */
#pragma once
#include "runtime/events/Event.h"
#include "runtime/geom/Point.h"

namespace rt {

// A touch point event on the object under the finger.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_OUT = "touchOut";

    // Unlike TimerEvent, these events bubble unless told otherwise. Left out, both points default
    // to (0, 0).
    TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
               bool isPrimaryTouchPoint = false, Point local = {}, Point stagePoint = {});

    int touchPointID() const { return id_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    int id_;
    bool primary_;
    // Both points are stored as given; neither is computed from the other, so the caller has to
    // pass a matching pair.
    Point local_, stage_;
};

}  // namespace rt
