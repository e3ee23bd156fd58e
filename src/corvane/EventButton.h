#pragma once
#include "runtime/system/Object.h"
#include "runtime/system/WeakRef.h"

namespace rt {
class Event;
class InteractiveObject;
class Stage;
}  // namespace rt

namespace corvane {

// Turns presses of an on-screen button into the keyboard events a keyboard would send,
// dispatched on the stage itself: key down on a pointer press or a touch begin, key up on a
// pointer release (over the button or outside it), a touch end or a touch leaving the button.
//
// One finger can arrive both as a touch and as the pointer (the primary touch point), so a
// press is one key down and its end one key up, whichever of the two reports it first.
// The adapter holds the button and the stage weakly; its owner keeps it.
class EventButton : public rt::Object {
public:
    EventButton(rt::InteractiveObject& button, rt::Stage& stage, unsigned charCode, int keyCode);
    ~EventButton() override;
    EventButton(const EventButton&) = delete;
    EventButton& operator=(const EventButton&) = delete;

    unsigned charCodeValue() const { return charCodeValue_; }
    int keyCodeValue() const { return keyCodeValue_; }
    // The button it serves; null once that has gone.
    rt::InteractiveObject* button() const { return button_.get(); }

private:
    void onPress(rt::Event&);
    void onRelease(rt::Event&);
    void send(const char* type);

    unsigned charCodeValue_;
    int keyCodeValue_;
    rt::WeakRef<rt::InteractiveObject> button_;
    rt::WeakRef<rt::Stage> stage_;
    bool held_ = false;
};

}  // namespace corvane
