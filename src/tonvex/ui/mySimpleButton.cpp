#include "tonvex/ui/mySimpleButton.h"

#include <stdexcept>

#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"

namespace tonvex {

mySimpleButton::mySimpleButton(std::shared_ptr<rt::MovieClip> clip) : btn_(std::move(clip)) {
    if (!btn_) throw std::runtime_error("mySimpleButton: no clip to wrap");
    btn_->setMouseChildren(false);
    btn_->stop();
    listen();
    btn_->setButtonMode(true);
    btn_->setUseHandCursor(true);
}

mySimpleButton::~mySimpleButton() {
    destroy();
}

void mySimpleButton::listen() {
    if (!btn_) return;
    btn_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &mySimpleButton::onPress);
    btn_->addEventListener(rt::MouseEvent::MOUSE_OVER, this, &mySimpleButton::onOver);
    btn_->addEventListener(rt::MouseEvent::MOUSE_OUT, this, &mySimpleButton::onOut);
}

void mySimpleButton::unlisten() {
    if (!btn_) return;
    btn_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &mySimpleButton::onPress);
    btn_->removeEventListener(rt::MouseEvent::MOUSE_OVER, this, &mySimpleButton::onOver);
    btn_->removeEventListener(rt::MouseEvent::MOUSE_OUT, this, &mySimpleButton::onOut);
}

void mySimpleButton::show(int frame) {
    if (btn_) btn_->gotoAndStop(frame);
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

void mySimpleButton::onOver(rt::Event&) {
    if (!selected_ && enabled_) show(OVER);
}

void mySimpleButton::onOut(rt::Event&) {
    if (!selected_ && enabled_) show(UP);
}

void mySimpleButton::onPress(rt::Event&) {
    if (!enabled_) return;
    show(SELECTED);
    selected_ = true;
}

void mySimpleButton::destroy() {
    unlisten();
    btn_.reset();
}

}  // namespace tonvex
