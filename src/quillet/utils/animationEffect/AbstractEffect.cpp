#include "quillet/utils/animationEffect/AbstractEffect.h"

#include "quillet/utils/FrameTimer.h"
#include "quillet/utils/animationEffect/EffectManager.h"
#include "runtime/display/DisplayObject.h"

namespace quillet {

void AbstractEffect::destroy() {
    mc_.reset();
}

void AbstractEffect::initAbSet(unsigned id, std::shared_ptr<rt::DisplayObject> mc, unsigned frames,
                               bool merge) {
    id_ = id;
    mc_ = std::move(mc);
    frames_ = frames;
    framesDone_ = 0;
    merge_ = merge;
    running_ = true;
}

void AbstractEffect::reStart() {
    running_ = true;
    if (timerId_ != 0) FrameTimer::reStartById(timerId_);
}

void AbstractEffect::pause() {
    running_ = false;
    if (timerId_ != 0) FrameTimer::pauseById(timerId_);
}

void AbstractEffect::delMeByFrameTimer() {
    auto self = strongRef();
    timerId_ = 0;
    if (owner_ != nullptr) owner_->remove(this);
    dispatchEvent();
    destroy();
}

}  // namespace quillet
