#include "quillet/utils/animationEffect/MoveEffect.h"

#include <cmath>
#include <stdexcept>

#include "quillet/utils/FrameTimer.h"
#include "quillet/utils/animationEffect/EffectManager.h"
#include "runtime/display/DisplayObject.h"

namespace quillet {

EffectManager& MoveEffect::manager() {
    static const auto m = rt::make<EffectManager>();
    return *m;
}

unsigned MoveEffect::push(const std::shared_ptr<rt::DisplayObject>& mc,
                          std::optional<mVector> start, std::optional<mVector> end,
                          double stepDistance, unsigned frames, std::optional<mVector> stepVector,
                          bool merge) {
    EffectManager& m = manager();
    const auto partner = m.findPartner(mc.get(), merge);
    auto move = rt::make<MoveEffect>();
    const unsigned id = m.nextId();
    move->setUp(id, mc, start, end, stepDistance, frames, stepVector, merge, partner);
    return m.push(move);
}

void MoveEffect::setUp(unsigned id, const std::shared_ptr<rt::DisplayObject>& mc,
                       std::optional<mVector> start, std::optional<mVector> end,
                       double stepDistance, unsigned frames, std::optional<mVector> stepVector,
                       bool merge, const std::shared_ptr<AbstractEffect>& partner) {
    if (!mc) throw std::invalid_argument("mc can't = null");
    if (stepDistance == 0 && frames == 0)
        throw std::invalid_argument("one of stepDistance or runframe need be setting");
    if (!end && (!stepVector || frames == 0))
        throw std::invalid_argument("a move without an end point needs a step vector and frames");
    initAbSet(id, mc, frames, merge);
    const mVector from = start ? *start : mVector(mc->x(), mc->y());
    if (auto shared = std::dynamic_pointer_cast<MoveEffect>(partner)) {
        position_ = shared->position_;
    } else {
        position_ = std::make_shared<mVector>(from);
        place();
    }
    end_ = end;
    if (!end_) {
        step_ = *stepVector;
        std::weak_ptr<AbstractEffect> self = std::static_pointer_cast<AbstractEffect>(strongRef());
        const auto timer = FrameTimer::make(frames);
        timerId_ = FrameTimer::push(timer, [self] {
            if (auto move = self.lock()) move->delMeByFrameTimer();
        });
    } else if (frames > 0) {
        step_ = end_->minus(*position_).div(frames);
    } else {
        step_ = end_->minus(*position_).normalize().mult(std::fabs(stepDistance));
    }
}

void MoveEffect::place() {
    if (!mc_ || !position_) return;
    mc_->setX(position_->x);
    mc_->setY(position_->y);
}

void MoveEffect::step() {
    if (!running_ || !position_) return;
    if (end_ && frames_ > 0) {
        step_ = end_->minus(*position_).div(double(frames_ - framesDone_));
        ++framesDone_;
    } else if (end_) {
        step_ = end_->minus(*position_).normalize().mult(step_.length());
    }
    position_->plusEquals(step_);
    place();
}

bool MoveEffect::checkFinish() {
    if (!end_ || !position_) return false;
    const bool done =
        (frames_ > 0 && framesDone_ >= frames_) || position_->distance(*end_) <= step_.length();
    if (!done) return false;
    position_->copyFrom(*end_);
    place();
    return true;
}

void MoveEffect::dispatchEvent() {
    if (mc_) mc_->dispatchEvent(Move_EFFECT_FINISH);
}

void MoveEffect::destroy() {
    if (timerId_ != 0) FrameTimer::delById(timerId_);
    timerId_ = 0;
    position_.reset();
    end_.reset();
    AbstractEffect::destroy();
}

void MoveEffect::del(unsigned id) {
    manager().del(id);
}
void MoveEffect::delByMc(const rt::DisplayObject* mc) {
    manager().delByMc(mc);
}
void MoveEffect::delAll() {
    manager().delAll();
}
void MoveEffect::pauseAll() {
    manager().pauseAll();
}
void MoveEffect::reStartAll() {
    manager().reStartAll();
}

}  // namespace quillet
