#pragma once
#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object that can be the target of pointer and key events and hold the focus.
class InteractiveObject : public DisplayObject {
public:
    // Off: pointer hits on this object itself are ignored (its children may still be hit).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    // Kept for the code that sets them; the runtime has no tab navigation and draws no focus ring.
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    bool focusRect() const { return focusRect_; }
    void setFocusRect(bool v) { focusRect_ = v; }

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    bool focusRect_ = false;
};

using InteractiveObjectPtr = std::shared_ptr<InteractiveObject>;

}  // namespace rt
