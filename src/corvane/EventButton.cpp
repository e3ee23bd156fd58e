/*
 * Re-sends a button's pointer and touch events as keyboard events on the stage. The constructor
 * subscribes, the destructor unsubscribes, and onPress() and onRelease() share held_ to drop
 * duplicates before send() builds the event.
 */
#include "corvane/EventButton.h"

#include <array>

#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"

namespace corvane {

namespace {
constexpr std::array<const char*, 2> kPresses = {rt::MouseEvent::MOUSE_DOWN,
                                                 rt::TouchEvent::TOUCH_BEGIN};
constexpr std::array<const char*, 4> kReleases = {
    rt::MouseEvent::MOUSE_UP, rt::MouseEvent::RELEASE_OUTSIDE, rt::TouchEvent::TOUCH_END,
    rt::TouchEvent::TOUCH_OUT};
}  // namespace

EventButton::EventButton(rt::InteractiveObject& button, rt::Stage& stage, unsigned charCode,
                         int keyCode)
    : charCodeValue_(charCode), keyCodeValue_(keyCode), button_(&button), stage_(&stage) {
    for (const char* type : kPresses) button.addEventListener(type, this, &EventButton::onPress);
    for (const char* type : kReleases) button.addEventListener(type, this, &EventButton::onRelease);
}

EventButton::~EventButton() {
    // The button may have gone first; then there is nothing left to detach from.
    if (auto* button = button_.get()) {
        for (const char* type : kPresses)
            button->removeEventListener(type, this, &EventButton::onPress);
        for (const char* type : kReleases)
            button->removeEventListener(type, this, &EventButton::onRelease);
    }
}

void EventButton::onPress(rt::Event&) {
    // With TOUCH_BEGIN followed by MOUSE_DOWN, the first sends the key down and the second stops
    // here.
    if (held_) return;
    // Set before sending, so a press raised by a listener during the dispatch does not send a
    // second key down.
    held_ = true;
    send(rt::KeyboardEvent::KEY_DOWN);
}

void EventButton::onRelease(rt::Event&) {
    if (!held_) return;
    held_ = false;
    send(rt::KeyboardEvent::KEY_UP);
}

void EventButton::send(const char* type) {
    rt::Stage* stage = stage_.get();
    if (!stage) return;
    // Keeps the stage alive through the dispatch, even if a listener drops the last other
    // reference to it.
    auto hold = stage->strongRef();
    stage->dispatchEvent(std::make_shared<rt::KeyboardEvent>(type, false, false, charCodeValue_,
                                                             keyCodeValue_, false, false, false));
}

}  // namespace corvane
