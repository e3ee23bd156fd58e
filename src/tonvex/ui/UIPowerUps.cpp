/*
 * Shows the "UI_POWER_UPS" art with two buttons, each of which asks for another screen through an
 * event on the root and then destroys this one. initView has to run before initListener, which
 * binds to the clips found there.
 */
#include "tonvex/ui/UIPowerUps.h"

#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

UIPowerUps::UIPowerUps(const Key& key, std::shared_ptr<rt::Sprite> root,
                       std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

void UIPowerUps::init() {
    setMc("UI_POWER_UPS");
}

void UIPowerUps::initView() {
    back_ = childClip(*_mc, "back");
    controls_ = childClip(*_mc, "controls");
    simpleButtons.push_back(mySimpleButton::make(back_));
    simpleButtons.push_back(mySimpleButton::make(controls_));
}

void UIPowerUps::initListener() {
    listen(true);
}

void UIPowerUps::delListener() {
    listen(false);
}

// Adding and removing share these calls, so a button added here is also released by delListener.
void UIPowerUps::listen(bool on) {
    bind(on, back_, rt::MouseEvent::MOUSE_DOWN, this, &UIPowerUps::onBack);
    bind(on, controls_, rt::MouseEvent::MOUSE_DOWN, this, &UIPowerUps::onControls);
}

void UIPowerUps::onBack(rt::Event&) {
    _root->dispatchEvent(UIEventConst::CHANGE_BACK);
    soundManager_->menuPress();
    // Comes last, after _root and soundManager_ have been used, because it takes the screen down.
    destroy();
}

void UIPowerUps::onControls(rt::Event&) {
    _root->dispatchEvent(UIEventConst::CONTROLS);
    soundManager_->menuPress();
    destroy();
}

}  // namespace tonvex
