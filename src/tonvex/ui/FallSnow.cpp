/*
 * Runs the confetti with two clocks: a timer adds flakes to a private layer, and the frame event
 * moves them and drops those that have left the stage. start() and deleSnow() pair up through
 * running_, so repeating either does nothing. The target is held weakly, so the effect never keeps
 * a screen alive.
 */
#include "tonvex/ui/FallSnow.h"

#include <cmath>

#include "quillet/utils/Attach.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/utils/Random.h"
#include "runtime/utils/Timer.h"
#include "tonvex/Root.h"

namespace tonvex {

namespace {
constexpr double kWidth = Root::STAGE_WIGHT;
constexpr double kHeight = Root::STAGE_HEIGHT;
constexpr double kTopBand = 20;
}  // namespace

FallSnow::FallSnow(const std::shared_ptr<rt::Sprite>& target)
    : target_(target), layer_(std::make_shared<rt::Sprite>()) {
    // The layer lies over the art, so it must let the mouse through to the buttons below.
    layer_->setMouseEnabled(false);
    layer_->setMouseChildren(false);
}

FallSnow::~FallSnow() {
    deleSnow();
}

void FallSnow::start() {
    if (running_) return;
    running_ = true;
    reAddDisPlay();
    timer_ = std::make_shared<rt::Timer>(INTERVAL_MS);
    timer_->addEventListener(rt::TimerEvent::TIMER, this, &FallSnow::onTimer);
    timer_->start();
    layer_->addEventListener(rt::Event::ENTER_FRAME, this, &FallSnow::onFrame);
}

void FallSnow::reAddDisPlay() {
    // Adding a child that is already there moves it to the top, so this also serves to lift the
    // layer again.
    if (auto target = target_.lock()) target->addChild(layer_);
}

void FallSnow::onTimer(rt::Event&) {
    auto flake = quillet::Attach::getDisplayObject("fallSnow");
    // A draw of 0.5 gives index 3, 0x66CC66; the clamp keeps a draw of 1.0 from reading past the
    // table.
    const auto pick = static_cast<std::size_t>(rt::random() * COLOURS.size());
    const unsigned colour = COLOURS[std::min(pick, COLOURS.size() - 1)];
    rt::ColorTransform tint;
    tint.setColor(colour);
    flake->setColorTransform(tint);
    flake->setX(rt::random() * kWidth);
    flake->setY(rt::random() * kTopBand);
    flake->setRotation(rt::random() * 180);
    const double scale = rt::random();
    flake->setScaleX(scale);
    flake->setScaleY(scale);
    layer_->addChild(flake);
    flakes_.push_back(std::move(flake));
}

void FallSnow::onFrame(rt::Event&) {
    for (std::size_t i = 0; i < flakes_.size();) {
        auto& flake = flakes_[i];
        flake->setY(flake->y() + 1);
        const double drift = rt::random() * 2;
        flake->setX(flake->x() + (rt::random() < 0.5 ? drift : -drift));
        if (flake->y() > kHeight || flake->x() > kWidth || flake->y() < 0) {
            layer_->removeChild(flake.get());
            // After the erase the next flake sits at index i, so i only advances when nothing was
            // removed.
            flakes_.erase(flakes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void FallSnow::deleSnow() {
    if (!running_) return;
    running_ = false;
    layer_->removeEventListener(rt::Event::ENTER_FRAME, this, &FallSnow::onFrame);
    if (layer_->parent()) layer_->parent()->removeChild(layer_.get());
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(rt::TimerEvent::TIMER, this, &FallSnow::onTimer);
        timer_.reset();
    }
}

}  // namespace tonvex
