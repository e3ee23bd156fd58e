/*
 * Plays one house video at a time, driven by two main-loop timers and a clock reading. The ready
 * timer raises ready_; show() uses that flag up, puts the clip on the stage and starts the step
 * timer, which renews itself until PLAY_MS has passed. finish() then takes the clip down and
 * starts the wait for the next video.
 */
#include "corvane/extensions/HouseVideoAds.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/text/TextField.h"
#include "runtime/utils/Timeout.h"

namespace corvane {

namespace {
std::shared_ptr<HouseVideoAds>& shared() {
    static constinit rt::ServiceSlot<std::shared_ptr<HouseVideoAds>> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<HouseVideoAds> HouseVideoAds::instance() {
    if (!shared()) shared() = std::make_shared<HouseVideoAds>();
    return shared();
}

void HouseVideoAds::setStage(rt::Stage* stage) {
    instance()->stage_ = stage;
}

// Both timers call back into this object, so pending ones are cancelled before it goes.
HouseVideoAds::~HouseVideoAds() {
    rt::clearTimeout(readyTimer_);
    rt::clearTimeout(stepTimer_);
}

void HouseVideoAds::setGameId(const std::string& gameId) {
    gameId_ = gameId;
    prepare(READY_MS);
}

// A new wait replaces a pending one, so becomeReady runs once, counted from the latest call.
void HouseVideoAds::prepare(double delayMs) {
    rt::clearTimeout(readyTimer_);
    readyTimer_ = rt::setTimeout(delayMs, rt::Delegate<>(this, &HouseVideoAds::becomeReady));
}

// With an empty game id the wait still ends, but no video becomes ready.
void HouseVideoAds::becomeReady() {
    readyTimer_ = 0;
    ready_ = !gameId_.empty();
}

void HouseVideoAds::show() {
    rt::Stage* stage = stage_.get();
    if (!ready_ || shown_ || !stage) return;
    ready_ = false;
    shown_ = rt::Library::createAs<rt::MovieClip>("HouseVideo");
    stage->addChild(shown_);
    startedMs_ = rt::MainLoop::instance().now();
    dispatchEvent(VIDEO_STARTED);
    // Called directly so that the bar and the count are right at once, not one STEP_MS later.
    step();
}

void HouseVideoAds::step() {
    stepTimer_ = 0;
    if (!shown_) return;
    const double played = rt::MainLoop::instance().now() - startedMs_;
    if (played >= PLAY_MS) {
        finish();
        return;
    }
    if (auto bar = shown_->getChildByName("progressBar")) {
        bar->setScaleX(std::clamp(played / PLAY_MS, 0.0, 1.0));
    }
    if (auto count =
            std::dynamic_pointer_cast<rt::TextField>(shown_->getChildByName("countText"))) {
        // Rounded up, so the count stays above 0 while the video runs: 1200 ms played leaves 3800
        // ms and shows 4 s, with the bar at 0.24.
        const int left = static_cast<int>(std::ceil((PLAY_MS - played) / 1000));
        count->setText("Video ends in " + std::to_string(left) + " s");
    }
    stepTimer_ = rt::setTimeout(STEP_MS, rt::Delegate<>(this, &HouseVideoAds::step));
}

// The clip is dropped and the next wait started before VIDEO_COMPLETED goes out, so listeners
// already find playing() null.
void HouseVideoAds::finish() {
    if (shown_ && shown_->parent()) shown_->parent()->removeChild(shown_.get());
    shown_.reset();
    prepare(NEXT_VIDEO_MS);
    dispatchEvent(VIDEO_COMPLETED);
}

}  // namespace corvane
