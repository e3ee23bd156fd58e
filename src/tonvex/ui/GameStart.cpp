/*
 * Drives the main menu, where the frame of each toggle clip doubles as its state. The settings
 * model is initialised before the view is built, so that a missing quality can be filled in and
 * then shown. Presses on start and how-to-play send a flow event through the root and then destroy
 * the menu, while the toggles change sound, music or stage quality and leave it open.
 */
#include "tonvex/ui/GameStart.h"

#include "framework/localization/LinkManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/Root.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"
#include "tonvex/utils/GASender.h"

namespace tonvex {

namespace {
// The index plus one is the frame of the quality clip, so both the order and the length matter to
// the code below.
constexpr const char* kQualities[] = {"high", "medium", "low"};

// Gives frame 1, 2 or 3 for high, medium or low. Any other text falls back to frame 1, the high
// setting.
int qualityFrame(const std::string& quality) {
    for (int i = 0; i < 3; ++i) {
        if (quality == kQualities[i]) return i + 1;
    }
    return 1;
}
}  // namespace

GameStart::GameStart(const Key& key, std::shared_ptr<rt::Sprite> root,
                     std::shared_ptr<SoundManger> soundManager)
    : AbstractLinksUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

std::shared_ptr<rt::MovieClip> GameStart::child(const char* name) const {
    return childClip(*_mc, name);
}

void GameStart::init() {
    setMc("UI_MainMenu");
    GameModel::init();
    version_ = std::make_shared<rt::TextField>();
    // The format is set before the text because a default format applies to text assigned
    // afterwards.
    version_->setDefaultTextFormat(rt::TextFormat("Tahoma", 11, 0x000000, true));
    version_->setAutoSize(rt::TextFieldAutoSize::Left);
    version_->setSelectable(false);
    // Keeps the label from catching presses meant for the art under it.
    version_->setMouseEnabled(false);
    version_->setText(Root::VERSION_NUM);
    version_->setX(10);
    version_->setY(10);
    _mc->addChild(version_);
}

void GameStart::initView() {
    startGame_ = child("startGame");
    howToPlay_ = child("howToPlay");
    moregames_ = child("moregames");
    for (const auto& button : {startGame_, howToPlay_, moregames_}) {
        simpleButtons.push_back(mySimpleButton::make(button));
    }
    sound_ = child("sound");
    music_ = child("music");
    quality_ = child("quality");
    links_[0] = child("link_tonvex_1");
    links_[1] = child("link_tonvex_2");
    links_[2] = child("link_tonvex_3");
    for (const auto& clip : {sound_, music_, quality_, links_[0], links_[1], links_[2]}) {
        clip->stop();
        clip->setButtonMode(true);
        clip->setMouseChildren(false);
    }
    // Only an unset quality becomes "high"; one already in the model is kept.
    if (!GameModel::quality()) GameModel::quality(std::string("high"));
}

// Binds or unbinds the same set of handlers, so each addition made here is also removed on
// leaving.
void GameStart::listen(bool on) {
    using rt::MouseEvent;
    auto bind = [&](const std::shared_ptr<rt::MovieClip>& clip, const char* type, auto method) {
        AbstractUI::bind(on, clip, type, this, method);
    };
    bind(startGame_, MouseEvent::MOUSE_DOWN, &GameStart::onStart);
    bind(howToPlay_, MouseEvent::MOUSE_DOWN, &GameStart::onHowToPlay);
    bind(moregames_, MouseEvent::MOUSE_DOWN, &GameStart::onMoreGames);
    for (const auto& button : {startGame_, howToPlay_, moregames_}) {
        bind(button, MouseEvent::MOUSE_OVER, &GameStart::onButtonOver);
    }
    bind(sound_, MouseEvent::MOUSE_DOWN, &GameStart::onSound);
    bind(music_, MouseEvent::MOUSE_DOWN, &GameStart::onMusic);
    bind(quality_, MouseEvent::MOUSE_DOWN, &GameStart::onQuality);
    for (const auto& link : links_) bind(link, MouseEvent::MOUSE_DOWN, &GameStart::onLink);
}

void GameStart::initListener() {
    listen(true);
}

void GameStart::delListener() {
    listen(false);
}

void GameStart::initData() {
    quality_->gotoAndStop(qualityFrame(GameModel::quality().value_or("high")));
    // Frame 2 means off. A switch that is on needs no step, as the clip stays on the frame where
    // initView() stopped it.
    if (!soundManager_->soundSwitch()) sound_->gotoAndStop(2);
    if (!soundManager_->musicSwitch()) music_->gotoAndStop(2);
    GASender::sendMainScene();
    GASender::sendUserLoggedIn();
}

// The event and the sound come before destroy(), as both need members of the living screen.
void GameStart::onStart(rt::Event&) {
    _root->dispatchEvent(UIEventConst::GAME_SETTING);
    soundManager_->menuPress();
    destroy();
}

void GameStart::onHowToPlay(rt::Event&) {
    _root->dispatchEvent(UIEventConst::CONTROLS);
    soundManager_->menuPress();
    destroy();
}

void GameStart::onMoreGames(rt::Event&) {
    soundManager_->menuPress();
}

void GameStart::onButtonOver(rt::Event&) {
    soundManager_->menuTouch();
}

void GameStart::onSound(rt::Event&) {
    // This is the new state, not the present one: on frame 1 the sound is on, so the press gives
    // false, frame 2 and a switch turned off.
    const bool on = sound_->currentFrame() != 1;
    sound_->gotoAndStop(on ? 1 : 2);
    soundManager_->soundSwitch(on);
}

// Unlike the sound toggle, this starts or closes the menu music itself, so the change is made
// through those calls and not through a switch set here.
void GameStart::onMusic(rt::Event&) {
    if (music_->currentFrame() == 1) {
        music_->gotoAndStop(2);
        soundManager_->closeUiMusic();
    } else {
        music_->gotoAndStop(1);
        soundManager_->startUiMusic();
    }
}

void GameStart::onQuality(rt::Event&) {
    // Cycles 1, 2, 3 and back to 1: frame 3 gives 3 % 3 + 1 = 1, which is "high" at index 0.
    const int next = quality_->currentFrame() % 3 + 1;
    quality_->gotoAndStop(next);
    const std::string quality = kQualities[next - 1];
    // Without a stage only the immediate change is skipped; the choice still reaches the model.
    if (auto* stage = _mc ? _mc->stage() : nullptr) stage->setQuality(quality);
    GameModel::quality(quality);
}

void GameStart::onLink(rt::Event& event) {
    // Links are numbered from 1, so the clip at index 1, "link_tonvex_2", asks for link 2.
    for (int i = 0; i < 3; ++i) {
        if (event.currentTarget() == links_[i].get()) {
            // The game movie builds its links and opens none.
            framework::LinkManager::instance().link(i + 1);
        }
    }
}

}  // namespace tonvex
