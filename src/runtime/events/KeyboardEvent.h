/*
 * Carries a key's character code, key code and modifier state to listeners, bubbling unless the
 * sender says otherwise.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

// A key press or release with the original runtime's key code (Windows virtual-key numbers).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false,
                  unsigned charCode = 0, int keyCode = 0, bool ctrlKey = false, bool altKey = false,
                  bool shiftKey = false);

    unsigned charCode() const { return charCode_; }
    int keyCode() const { return keyCode_; }
    bool ctrlKey() const { return ctrl_; }
    bool altKey() const { return alt_; }
    bool shiftKey() const { return shift_; }
    // Both codes can be changed after construction, while the modifiers stay as constructed. A
    // change made by one listener is seen by those that run after it in the same dispatch.
    void setCharCode(unsigned c) { charCode_ = c; }
    void setKeyCode(int k) { keyCode_ = k; }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    unsigned charCode_;
    int keyCode_;
    bool ctrl_, alt_, shift_;
};

}  // namespace rt
