/*
 * Carries pointer data to listeners as a snapshot taken by the sender. The fields have no setters,
 * so listeners on the target and on its ancestors read the same values.
 */
#pragma once
#include "runtime/events/Event.h"
#include "runtime/geom/Point.h"
#include "runtime/system/WeakRef.h"

namespace rt {

class InteractiveObject;

// A pointer event. Local coordinates are the target's, stage coordinates the stage's.
class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";

    // Bubbling is on by default, so a sender whose event should stay at its target must pass
    // false. The two points must describe the same position, as nothing here derives one from the
    // other.
    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, Point local = {},
               Point stagePoint = {}, InteractiveObject* relatedObject = nullptr,
               bool buttonDown = false, int delta = 0);

    // These stay relative to the target even while an ancestor's listener runs, so such a listener
    // should use the stage coordinates for its own space.
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    bool buttonDown() const { return buttonDown_; }
    int delta() const { return delta_; }
    // The object the pointer came from (over) or went to (out); null when none.
    InteractiveObject* relatedObject() const { return related_.get(); }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    Point local_, stage_;
    WeakRef<InteractiveObject> related_;
    bool buttonDown_;
    int delta_;
};

}  // namespace rt
