#include "tonvex/ui/UIPowerUps.h"

#include <stdexcept>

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
    back_ = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName("back"));
    controls_ = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName("controls"));
    if (!back_ || !controls_) throw std::runtime_error("UI_POWER_UPS lacks its buttons");
    simpleButtons.push_back(mySimpleButton::make(back_));
    simpleButtons.push_back(mySimpleButton::make(controls_));
}

void UIPowerUps::initListener() {
    back_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UIPowerUps::onBack);
    controls_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UIPowerUps::onControls);
}

void UIPowerUps::delListener() {
    if (back_) back_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UIPowerUps::onBack);
    if (controls_) {
        controls_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UIPowerUps::onControls);
    }
}

void UIPowerUps::onBack(rt::Event&) {
    _root->dispatchEvent(UIEventConst::CHANGE_BACK);
    soundManager_->menuPress();
    destroy();
}

void UIPowerUps::onControls(rt::Event&) {
    _root->dispatchEvent(UIEventConst::CONTROLS);
    soundManager_->menuPress();
    destroy();
}

}  // namespace tonvex
