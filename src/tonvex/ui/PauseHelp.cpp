/*
 * Runs the pause screen: it builds the buttons and toggles, shows the current settings on them,
 * and turns presses into events or setting changes. A toggle's current frame is its state, so
 * initView puts all three on frame 1 and initData moves those whose setting differs. Leaving by
 * resume or main menu sends an event first and destroys the screen afterwards. Settings live in
 * the sound manager and GameModel, so the next pause screen can read them back.
 */
#include "tonvex/ui/PauseHelp.h"

#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

namespace {
// The order is that of the quality clip's frames: entry i belongs to frame i + 1.
constexpr const char* kQualities[] = {"high", "medium", "low"};
}  // namespace

PauseHelp::PauseHelp(const Key& key, std::shared_ptr<rt::Sprite> root,
                     std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

PauseHelp::~PauseHelp() = default;

void PauseHelp::registerClass() {
    rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, std::shared_ptr<SoundManger>>(
        Game::PAUSE_HELP,
        [](const std::shared_ptr<rt::Sprite>& root, const std::shared_ptr<SoundManger>& sound) {
            return std::static_pointer_cast<rt::Object>(make<PauseHelp>(root, sound));
        });
}

std::shared_ptr<rt::MovieClip> PauseHelp::child(const char* name) const {
    return childClip(*_mc, name);
}

void PauseHelp::init() {
    setMc("UI_pause");
}

void PauseHelp::initView() {
    mainMenu_ = child("mainMenu");
    resume_ = child("resume");
    simpleButtons.push_back(mySimpleButton::make(mainMenu_));
    simpleButtons.push_back(mySimpleButton::make(resume_));
    sound_ = child("sound");
    quality_ = child("quality");
    music_ = child("music");
    for (const auto& toggle : {sound_, quality_, music_}) {
        toggle->gotoAndStop(1);
        toggle->setButtonMode(true);
        toggle->setMouseChildren(false);
    }
    if (!GameModel::quality()) GameModel::quality(std::string("high"));
}

// Adding and removing share one list, so a handler added here is also removed by delListener.
void PauseHelp::listen(bool on) {
    using rt::MouseEvent;
    bind(on, mainMenu_, MouseEvent::MOUSE_DOWN, this, &PauseHelp::onMainMenu);
    bind(on, resume_, MouseEvent::MOUSE_DOWN, this, &PauseHelp::onResume);
    bind(on, sound_, MouseEvent::MOUSE_DOWN, this, &PauseHelp::onSound);
    bind(on, music_, MouseEvent::MOUSE_DOWN, this, &PauseHelp::onMusic);
    bind(on, quality_, MouseEvent::MOUSE_DOWN, this, &PauseHelp::onQuality);
    bind(on, stage_.lock(), rt::KeyboardEvent::KEY_DOWN, this, &PauseHelp::onKey);
}

void PauseHelp::initListener() {
    // The stage is remembered before listen runs, so that delListener unbinds the key handler from
    // the same stage even if TonvexConst::STAGE has changed since.
    stage_ = TonvexConst::STAGE;
    listen(true);
}

void PauseHelp::delListener() {
    listen(false);
}

void PauseHelp::initData() {
    const std::string quality = GameModel::quality().value_or("high");
    // "medium" matches at i = 1 and selects frame 2; an unknown name leaves the clip on frame 1.
    for (int i = 0; i < 3; ++i) {
        if (quality == kQualities[i]) quality_->gotoAndStop(i + 1);
    }
    if (!soundManager_->soundSwitch()) sound_->gotoAndStop(2);
    if (!soundManager_->musicSwitch()) music_->gotoAndStop(2);
}

void PauseHelp::resume() {
    // The run may destroy the screen while it hears "resume"; destroy() is idempotent and the
    // dispatch holds this screen, so the second destroy below is harmless.
    auto keep = shared_from_this();
    // The stage hears "Show_Control" before the screen's own listeners hear RESUME; a stage that
    // is gone is skipped.
    if (auto stage = TonvexConst::STAGE.lock()) stage->dispatchEvent("Show_Control");
    dispatchEvent(UIEventConst::RESUME);
    destroy();
}

void PauseHelp::onResume(rt::Event&) {
    resume();
}

void PauseHelp::onKey(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    // The released() check keeps a Space that arrives after destroy from resuming a second time.
    if (key && key->keyCode() == SPACE && !released()) resume();
}

void PauseHelp::onMainMenu(rt::Event&) {
    // A listener may drop the last outside reference during the dispatch; this one keeps the
    // screen alive until destroy has returned.
    auto keep = shared_from_this();
    dispatchEvent(UIEventConst::MAINMENU);
    destroy();
}

void PauseHelp::onSound(rt::Event&) {
    // This is the new state, not the old one: on frame 1 the effects are on, so a press gives
    // false and frame 2, and the next press gives true and frame 1.
    const bool on = sound_->currentFrame() != 1;
    sound_->gotoAndStop(on ? 1 : 2);
    soundManager_->soundSwitch(on);
}

void PauseHelp::onMusic(rt::Event&) {
    const bool on = music_->currentFrame() != 1;
    music_->gotoAndStop(on ? 1 : 2);
    soundManager_->musicSwitch(on);
}

void PauseHelp::onQuality(rt::Event&) {
    // Steps 1 to 2, 2 to 3, and 3 back to 1, since 3 % 3 + 1 = 1; the frame therefore stays a
    // valid index into kQualities after subtracting one.
    const int frame = quality_->currentFrame() % 3 + 1;
    quality_->gotoAndStop(frame);
    const std::string quality = kQualities[frame - 1];
    if (auto stage = TonvexConst::STAGE.lock()) stage->setQuality(quality);
    // Stored even when there is no stage to apply it to, so that initData of a later screen shows
    // this choice.
    GameModel::quality(quality);
}

}  // namespace tonvex
