/*
 * Carries the life cycle shared by the localized components. Arrival on the stage is announced and
 * leads to initEvent, and removal is announced and leads to delEvent; subclasses override both and
 * call beginSetUp and endRelease from them. The announcements go to the single manager, so an
 * observer needs no link to the component itself.
 */
#include "framework/localization/display/AbstractBindingDisplay.h"

#include "framework/localization/display/BindingDisplayEvent.h"
#include "framework/localization/display/BindingDisplayManager.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"

namespace framework {

namespace {
// One table serves both adding and removing, so the two cannot drift apart.
constexpr const char* kButtonEvents[] = {rt::MouseEvent::CLICK, rt::MouseEvent::ROLL_OVER,
                                         rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP,
                                         rt::MouseEvent::ROLL_OUT};
}

AbstractBindingDisplay::AbstractBindingDisplay(std::shared_ptr<const rt::Timeline> timeline,
                                               std::string displayType)
    : rt::MovieClip(timeline ? std::move(timeline) : std::make_shared<const rt::Timeline>(1)),
      displayType_(std::move(displayType)) {}

AbstractBindingDisplay::~AbstractBindingDisplay() = default;

void AbstractBindingDisplay::initEvent(rt::Event*) {}
void AbstractBindingDisplay::delEvent(rt::Event*) {}

void AbstractBindingDisplay::announce(const std::string& type) {
    BindingDisplayManager::Instance().dispatchEvent(
        std::make_shared<BindingDisplayEvent>(type, this, displayType_));
}

void AbstractBindingDisplay::waitForStage() {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &AbstractBindingDisplay::onAddedToStage);
}

void AbstractBindingDisplay::onAddedToStage(rt::Event& event) {
    // Observers hear of the arrival before the set-up runs.
    announce(BindingDisplayEvent::BINDING_DISPLAY_ADDED_TO_STAGE);
    initEvent(&event);
}

// The wait for the stage ends even on a repeated call. Nothing here clears setUp_, so a subclass
// must add its listeners only on true, or a second initEvent would wire it again.
bool AbstractBindingDisplay::beginSetUp() {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &AbstractBindingDisplay::onAddedToStage);
    if (setUp_) return false;
    setUp_ = true;
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this,
                     &AbstractBindingDisplay::onRemovedFromStage);
    return true;
}

void AbstractBindingDisplay::onRemovedFromStage(rt::Event& event) {
    announce(BindingDisplayEvent::BINDING_DISPLAY_REMOVE_TO_STAGE);
    delEvent(&event);
}

// Subclasses call this last, after dropping their own listeners, so the announcement marks a
// finished release.
void AbstractBindingDisplay::endRelease() {
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, this,
                        &AbstractBindingDisplay::onRemovedFromStage);
    announce(BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT);
}

void AbstractBindingDisplay::makeButton() {
    gotoAndStop(1);
    setButtonMode(true);
    // Without this a child of the button could become the target of the mouse events.
    setMouseChildren(false);
}

void AbstractBindingDisplay::listenAsButton(bool on) {
    for (const char* type : kButtonEvents) {
        if (on) {
            addEventListener(type, this, &AbstractBindingDisplay::onButtonMouse);
        } else {
            removeEventListener(type, this, &AbstractBindingDisplay::onButtonMouse);
        }
    }
}

void AbstractBindingDisplay::onButtonMouse(rt::Event& event) {
    const std::string& type = event.type();
    if (type == rt::MouseEvent::CLICK) {
        onClick();
    } else if (type == rt::MouseEvent::MOUSE_DOWN) {
        gotoAndStop(3);
    } else if (type == rt::MouseEvent::ROLL_OUT) {
        gotoAndStop(1);
    } else {
        // Roll-over and mouse-up both land here: a release over the button returns it from pressed
        // to highlighted.
        gotoAndStop(2);
    }
}

}  // namespace framework
