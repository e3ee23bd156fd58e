/*
 * Answers stage events by moving the root to another frame, calling the ad manager, and pausing or
 * resuming the application. Stop and resume work as a pair: stopping stores the mixer volume in
 * the root's sound save and sets the frame rate to 0, and resuming restores both. The zero frame
 * rate doubles as the mark that the host is already stopped.
 */
#include "corvane/GameEvent.h"

#include <algorithm>

#include "corvane/AdMgr.h"
#include "corvane/CorvaneMain.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/net/SharedObject.h"

namespace corvane {

namespace {
constexpr const char* kVolume = "volume";
}

std::shared_ptr<GameEvent> GameEvent::init(rt::Stage& stage, CorvaneMain& root) {
    return std::make_shared<GameEvent>(Key{}, stage, root);
}

GameEvent::GameEvent(Key, rt::Stage& stage, CorvaneMain& root) : stage_(&stage), root_(&root) {
    listen(true);
}

GameEvent::~GameEvent() {
    listen(false);
}

void GameEvent::listen(bool on) {
    rt::Stage* stage = stage_.get();
    if (!stage) return;
    using Handler = void (GameEvent::*)(rt::Event&);
    // One table for both directions keeps the removed pairs identical to the added ones; a new
    // event needs only a row here.
    const std::pair<const char*, Handler> table[] = {
        {SHOW_CONTROL, &GameEvent::onShowControl}, {HIDE_CONTROL, &GameEvent::onHideControl},
        {SHOW_INTER, &GameEvent::onShowInter},     {HIDE_BANNER, &GameEvent::onHideBanner},
        {RESUME_GAME, &GameEvent::onResumeGame},   {STOP_GAME, &GameEvent::onStopGame}};
    for (const auto& [type, handler] : table) {
        if (on) {
            stage->addEventListener(type, this, handler);
        } else {
            stage->removeEventListener(type, this, handler);
        }
    }
}

void GameEvent::onShowControl(rt::Event&) {
    if (auto* root = root_.get()) root->gotoAndStop(4);
}

void GameEvent::onHideControl(rt::Event&) {
    if (auto* root = root_.get()) root->gotoAndStop(3);
}

void GameEvent::onShowInter(rt::Event&) {
    // The same frame as for Hide_Control, entered before the ad is requested and even when there
    // is no ad manager.
    if (auto* root = root_.get()) root->gotoAndStop(3);
    if (auto ads = CorvaneMain::adMgr) ads->showInterstitial();
}

void GameEvent::onHideBanner(rt::Event&) {
    if (auto ads = CorvaneMain::adMgr) {
        ads->hideBanner();
        ads->showInterstitial();
    }
}

void GameEvent::onResumeGame(rt::Event&) {
    rt::Stage* stage = stage_.get();
    CorvaneMain* root = root_.get();
    if (!stage || !root) return;
    // Restored before the volume is looked at, so the early returns below still leave the host
    // running.
    stage->setFrameRate(FRAME_RATE);
    const auto& save = root->soundSave();
    if (!save || !save->data().contains(kVolume)) return;
    const auto& stored = save->data()[kVolume];
    // The save file is outside input: only a number is taken, and only within the mixer's range.
    if (!stored.is_number()) {
        quillet::Trace("toviTag", "stored volume is not a number; left as it is");
        return;
    }
    // A stored 1.7 becomes 1.0 and a stored -0.2 becomes 0.0.
    rt::SoundMixer::setVolume(std::clamp(stored.get<double>(), 0.0, 1.0));
}

void GameEvent::onStopGame(rt::Event&) {
    rt::Stage* stage = stage_.get();
    CorvaneMain* root = root_.get();
    if (!stage || !root) return;
    // A second stop in a row (an ad on iOS, then the application leaving) must not store the
    // muted volume over the real one.
    if (stage->frameRate() != 0) {
        if (const auto& save = root->soundSave()) {
            save->data()[kVolume] = rt::SoundMixer::volume();
            try {
                // The volume is already in data() at this point, so a failed write is only logged
                // and the stop goes on to mute and halt the host.
                save->flush();
            } catch (const std::exception& e) {
                quillet::Trace("toviTag", std::string("volume not stored: ") + e.what());
            }
        }
    }
    rt::SoundMixer::setVolume(0);
    // Must come after the check above, which reads this rate. With a volume of 0.8, the first stop
    // stores 0.8, a second finds rate 0 and stores nothing, and the resume brings back 0.8.
    stage->setFrameRate(0);
}

}  // namespace corvane
