/*
 * Gives a panel its art, its buttons and its release. button() wires a named clip and records it
 * in buttons_, the list that onRelay() searches to turn a click into an event on the parent and
 * that destroy() walks to undo the wiring. A relayed click thus runs from the clip through
 * onRelay() to the parent, whose handlers decide what happens next.
 */
#include "tonvex/ui/avatar/AvatarPanel.h"

#include <stdexcept>

#include "quillet/utils/Attach.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

AvatarPanel::AvatarPanel(std::shared_ptr<rt::Sprite> parent, const std::string& symbol)
    : parent_(std::move(parent)), art_(quillet::Attach::getSprite(symbol)) {
    if (parent_) parent_->addChild(art_);
}

AvatarPanel::~AvatarPanel() = default;

std::shared_ptr<rt::MovieClip> AvatarPanel::buttonClip(const std::string& name) const {
    return art_ ? std::dynamic_pointer_cast<rt::MovieClip>(art_->getChildByName(name)) : nullptr;
}

std::shared_ptr<rt::MovieClip> AvatarPanel::button(const std::string& name,
                                                   const rt::Listener& onClick) {
    auto clip = buttonClip(name);
    if (!clip) throw std::runtime_error("avatar art lacks the button " + name);
    clip->gotoAndStop(1);
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    clip->addEventListener(rt::MouseEvent::CLICK, onClick);
    clip->addEventListener(rt::MouseEvent::ROLL_OVER, this, &AvatarPanel::onOver);
    clip->addEventListener(rt::MouseEvent::ROLL_OUT, this, &AvatarPanel::onOut);
    // The listener is kept with the clip because destroy() has to hand the same one to
    // removeEventListener().
    buttons_.push_back({clip, onClick, ""});
    return clip;
}

void AvatarPanel::relay(const std::string& name, std::string eventType) {
    button(name, rt::Listener(this, &AvatarPanel::onRelay));
    // button() has just appended its entry, so back() is the one for `name`.
    buttons_.back().relayed = std::move(eventType);
}

void AvatarPanel::onOver(rt::Event& event) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(event.currentTarget())) clip->gotoAndStop(2);
    SoundManger::getInstance()->menuTouch();
}

void AvatarPanel::onOut(rt::Event& event) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(event.currentTarget())) clip->gotoAndStop(1);
}

void AvatarPanel::onRelay(rt::Event& event) {
    std::string type;
    for (const auto& b : buttons_) {
        if (b.clip.get() == event.currentTarget()) type = b.relayed;
    }
    // Empty for a button made without relay() and for a clip no longer in buttons_, as after
    // destroy().
    if (type.empty()) return;
    // The parent's answer may release this panel; the sound still plays after it.
    auto parent = parent_;
    if (parent) parent->dispatchEvent(type);
    SoundManger::getInstance()->menuPress();
}

void AvatarPanel::destroy() {
    if (released_) return;
    released_ = true;
    for (const auto& b : buttons_) {
        b.clip->removeEventListener(rt::MouseEvent::CLICK, b.onClick);
        b.clip->removeEventListener(rt::MouseEvent::ROLL_OVER, this, &AvatarPanel::onOver);
        b.clip->removeEventListener(rt::MouseEvent::ROLL_OUT, this, &AvatarPanel::onOut);
    }
    buttons_.clear();
    if (art_ && art_->parent()) art_->parent()->removeChild(art_.get());
    // art_ stays set after the release, so art() still answers while parent() gives null.
    parent_.reset();
}

}  // namespace tonvex
