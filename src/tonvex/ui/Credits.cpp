/*
 * Shows the credits art picked by the boy-or-girl flag and wires its back button. Both listener
 * hooks go through listen(), so whatever is bound is also unbound. Hovering only plays a sound; a
 * press asks the root container to change back and then closes the screen.
 */
#include "tonvex/ui/Credits.h"

#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

Credits::Credits(const Key& key, std::shared_ptr<rt::Sprite> root,
                 std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

void Credits::init() {
    setMc("UI_CREDITS" + TonvexConst::SEX);
}

void Credits::initView() {
    back_ = childClip(*_mc, "back");
    simpleButtons.push_back(mySimpleButton::make(back_));
}

void Credits::initListener() {
    listen(true);
}

void Credits::delListener() {
    listen(false);
}

void Credits::listen(bool on) {
    bind(on, back_, rt::MouseEvent::MOUSE_DOWN, this, &Credits::onBack);
    bind(on, back_, rt::MouseEvent::MOUSE_OVER, this, &Credits::onOver);
}

// destroy() comes last, since the two lines before it still use _root and soundManager_.
void Credits::onBack(rt::Event&) {
    _root->dispatchEvent(UIEventConst::CHANGE_BACK);
    soundManager_->menuPress();
    destroy();
}

void Credits::onOver(rt::Event&) {
    soundManager_->menuTouch();
}

}  // namespace tonvex
