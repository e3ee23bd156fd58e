#include "tonvex/ui/mySimpleButton.h"

#include <stdexcept>

#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"

namespace tonvex {

std::shared_ptr<mySimpleButton> mySimpleButton::make(const std::shared_ptr<rt::MovieClip>& clip) {
    auto button = std::make_shared<mySimpleButton>(Key{}, clip);
    button->listen();
    return button;
}

mySimpleButton::mySimpleButton(Key, const std::shared_ptr<rt::MovieClip>& clip) : btn_(clip) {
    if (!clip) throw std::runtime_error("mySimpleButton: no clip to wrap");
    clip->setMouseChildren(false);
    clip->stop();
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
}

// A listener that holds this wrapper, identified by the wrapper and the reaction, so that adding
// it again does nothing and removing it finds it.
rt::Listener mySimpleButton::reaction(void (mySimpleButton::*method)()) {
    auto self = std::static_pointer_cast<mySimpleButton>(strongRef());
    // The three reactions listen to three event types; one key per wrapper is unique per type.
    return rt::Listener::fromFunction([self, method](rt::Event&) { (self.get()->*method)(); },
                                      this);
}

void mySimpleButton::listen() {
    auto clip = btn();
    if (!clip) return;
    clip->addEventListener(rt::MouseEvent::MOUSE_DOWN, reaction(&mySimpleButton::onPress));
    clip->addEventListener(rt::MouseEvent::MOUSE_OVER, reaction(&mySimpleButton::onOver));
    clip->addEventListener(rt::MouseEvent::MOUSE_OUT, reaction(&mySimpleButton::onOut));
}

void mySimpleButton::unlisten() {
    auto clip = btn();
    if (!clip) return;
    // Removal compares by key only; an empty function under the same key finds the entry.
    const auto key = rt::Listener::fromFunction([](rt::Event&) {}, this);
    clip->removeEventListener(rt::MouseEvent::MOUSE_DOWN, key);
    clip->removeEventListener(rt::MouseEvent::MOUSE_OVER, key);
    clip->removeEventListener(rt::MouseEvent::MOUSE_OUT, key);
}

void mySimpleButton::show(int frame) {
    if (auto clip = btn()) clip->gotoAndStop(frame);
}

void mySimpleButton::enable(bool on) {
    enabled_ = on;
    if (on) {
        show(UP);
        listen();
    } else {
        show(DISABLED);
        unlisten();
    }
}

void mySimpleButton::isSelect(bool on) {
    selected_ = on;
    if (on) {
        show(SELECTED);
        unlisten();
    } else {
        show(UP);
        listen();
    }
}

void mySimpleButton::onOver() {
    if (!selected_ && enabled_) show(OVER);
}

void mySimpleButton::onOut() {
    if (!selected_ && enabled_) show(UP);
}

void mySimpleButton::onPress() {
    if (!enabled_) return;
    show(SELECTED);
    selected_ = true;
}

void mySimpleButton::destroy() {
    unlisten();
    btn_.reset();
}

}  // namespace tonvex
