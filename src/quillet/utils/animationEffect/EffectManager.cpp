#include "quillet/utils/animationEffect/EffectManager.h"

#include "quillet/utils/VudiveEnterFrame.h"
#include "quillet/utils/animationEffect/AbstractEffect.h"
#include "runtime/events/Event.h"

namespace quillet {

unsigned EffectManager::push(const std::shared_ptr<AbstractEffect>& effect) {
    const unsigned id = IdCount++;
    effect->setOwner(this);
    effects_.push_back(effect);
    if (!paused_) listen(true);
    return id;
}

std::shared_ptr<AbstractEffect> EffectManager::findPartner(const rt::DisplayObject* mc,
                                                           bool merge) {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(effects_.size()) - 1; i >= 0; --i) {
        auto effect = effects_[static_cast<std::size_t>(i)];
        if (effect->mc().get() != mc) continue;
        if (merge && effect->isMerge()) return effect;
        remove(effect.get());
    }
    return nullptr;
}

void EffectManager::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    const rt::Listener listener(this, &EffectManager::onFrame);
    if (on)
        VudiveEnterFrame::instance()->addEventListener(rt::Event::ENTER_FRAME, listener);
    else
        VudiveEnterFrame::instance()->removeEventListener(rt::Event::ENTER_FRAME, listener);
}

void EffectManager::remove(const AbstractEffect* effect) {
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        if (effects_[i].get() != effect) continue;
        effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(i));
        if (walking_ && static_cast<std::ptrdiff_t>(i) <= walk_) --walk_;
        break;
    }
    if (effects_.empty()) listen(false);
}

void EffectManager::onFrame(rt::Event&) {
    if (walking_) return;
    walking_ = true;
    // Finish handlers may push, delete or replace effects: walk by position, the size read
    // afresh, the position kept right across removals.
    for (walk_ = 0; walk_ < static_cast<std::ptrdiff_t>(effects_.size()); ++walk_) {
        const auto effect = effects_[static_cast<std::size_t>(walk_)];
        if (effect->checkFinish()) {
            remove(effect.get());
            effect->dispatchEvent();
        } else {
            effect->step();
        }
    }
    walking_ = false;
}

void EffectManager::del(unsigned id) {
    for (const auto& effect : effects_) {
        if (effect->id() != id) continue;
        const auto hold = effect;
        remove(hold.get());
        hold->destroy();
        return;
    }
}

void EffectManager::delByMc(const rt::DisplayObject* mc) {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(effects_.size()) - 1; i >= 0; --i) {
        auto effect = effects_[static_cast<std::size_t>(i)];
        if (effect->mc().get() != mc) continue;
        remove(effect.get());
        effect->destroy();
    }
}

void EffectManager::delAll() {
    auto all = std::move(effects_);
    effects_.clear();
    if (walking_) walk_ = -1;
    listen(false);
    for (const auto& effect : all) effect->destroy();
}

void EffectManager::pauseAll() {
    paused_ = true;
    for (const auto& effect : effects_) effect->pause();
    listen(false);
}

void EffectManager::reStartAll() {
    paused_ = false;
    for (const auto& effect : effects_) effect->reStart();
    if (!effects_.empty()) listen(true);
}

void EffectManager::destroy() {
    delAll();
}

}  // namespace quillet
