#include "tonvex/ui/SoundManger.h"

#include <exception>
#include <utility>

#include "runtime/display/Timeline.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"
#include "runtime/utils/Random.h"
#include "runtime/utils/Timeout.h"

namespace tonvex {

std::shared_ptr<SoundManger> SoundManger::getInstance() {
    static const std::shared_ptr<SoundManger> instance = [] {
        auto made = rt::make<SoundManger>();
        // Sounds placed on the art's timelines are effects like any other: they follow the
        // effects switch, and a missing name plays nothing.
        rt::Timeline::setSoundHook(
            [](const std::string& name) { getInstance()->creatSound(name); });
        return made;
    }();
    return instance;
}

SoundManger::SoundManger() {
    creatMusicOrder();
}

SoundManger::~SoundManger() {
    if (musicPoll_ != 0) rt::clearTimeout(musicPoll_);
    // Playing channels outlive the manager only as sound; their end events must not reach it.
    forgetJingle(complete_, &SoundManger::onLevelCompleteEnd);
    forgetJingle(failed_, &SoundManger::onLevelFailedEnd);
}

void SoundManger::creatMusicOrder() {
    while (!musicPool_.empty() && musicOrder_.size() < 2) {
        auto index =
            static_cast<std::size_t>(rt::random() * static_cast<double>(musicPool_.size()));
        if (index >= musicPool_.size()) index = musicPool_.size() - 1;
        musicOrder_.push_back(musicPool_[index]);
        musicPool_.erase(musicPool_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void SoundManger::levelMusicNum(int n) {
    const int len = static_cast<int>(musicOrder_.size());
    levelMusicNum_ = len > 0 ? ((n % len) + len) % len : 0;
}

void SoundManger::creatSound(const std::string& name) {
    if (!soundSwitch_) return;
    // An effect is decoration: a name the library lacks, or a failing device, costs the effect
    // and nothing else.
    if (!rt::SoundLibrary::has(name)) return;
    try {
        rt::Sound::create(name)->play();
    } catch (const std::exception& e) {
        rt::Log::write(std::string("effect ") + name + " failed: " + e.what());
    }
}

void SoundManger::menuTouch() {
    creatSound("menuTouch");
}
void SoundManger::menuPress() {
    creatSound("menuPress");
}

void SoundManger::stopChannel(std::shared_ptr<rt::SoundChannel>& channel) {
    if (channel) channel->stop();
    channel.reset();
}

bool SoundManger::missing(const std::string& name) {
    if (rt::SoundLibrary::has(name)) return false;
    rt::Log::write("music " + name + " is not in the library");
    return true;
}

bool SoundManger::stillBeingMade(const std::string& name) {
    return rt::SoundLibrary::has(name) && !rt::SoundLibrary::isReady(name);
}

void SoundManger::waitForMusic() {
    if (musicPoll_ == 0)
        musicPoll_ =
            rt::setTimeout(MUSIC_READY_POLL_MS, rt::Delegate<>(this, &SoundManger::onMusicPoll));
}

void SoundManger::onMusicPoll() {
    musicPoll_ = 0;
    // A loop whose making failed has no caller left to throw to: it is logged and stays silent.
    try {
        if (uiWaiting_ && !stillBeingMade("uiMusic")) {
            uiWaiting_ = false;
            if (musicSwitch_) playUiMusic();
        }
    } catch (const std::exception& e) {
        rt::Log::write(std::string("menu music failed: ") + e.what());
    }
    try {
        if (!gameWaiting_.empty() && !stillBeingMade(gameWaiting_)) {
            const std::string name = std::exchange(gameWaiting_, {});
            gameSound_ = rt::Sound::create(name);
            if (musicSwitch_ && !gamePaused_) playGameTrack();
        }
    } catch (const std::exception& e) {
        rt::Log::write(std::string("game music failed: ") + e.what());
    }
    if (musicWaiting()) waitForMusic();
}

void SoundManger::creatUiMusic() {
    if (!musicSwitch_ || uiSound_ || uiWaiting_) return;
    if (stillBeingMade("uiMusic")) {
        uiWaiting_ = true;
        waitForMusic();
        return;
    }
    playUiMusic();
}

void SoundManger::playUiMusic() {
    if (missing("uiMusic")) return;
    uiSound_ = rt::Sound::create("uiMusic");
    uiChannel_ = uiSound_->play(0, UI_MUSIC_LOOPS);
    // Music that found no channel does not exist: the next call tries again instead of
    // finding a silent sound that nothing can ever stop.
    if (!uiChannel_) uiSound_.reset();
}

void SoundManger::nullUiMusic() {
    uiWaiting_ = false;
    if (!uiChannel_) return;
    stopChannel(uiChannel_);
    uiSound_.reset();
}

void SoundManger::startUiMusic() {
    musicSwitch_ = true;
    creatUiMusic();
}

void SoundManger::closeUiMusic() {
    musicSwitch_ = false;
    nullUiMusic();
}

void SoundManger::creatGameMusic() {
    levelMusicNum(levelMusicNum_ + 1);
    if (!musicSwitch_ || !gameWaiting_.empty()) return;
    if (!gameSound_) {
        const std::string& name = musicOrder_.at(static_cast<std::size_t>(levelMusicNum_));
        rt::Log::write("music " + name);
        if (stillBeingMade(name)) {
            gameWaiting_ = name;
            waitForMusic();
            return;
        }
        if (missing(name)) return;
        gameSound_ = rt::Sound::create(name);
    }
    playGameTrack();
}

void SoundManger::playGameTrack() {
    // A track never plays on two channels: the one it may still hold is stopped first.
    stopChannel(gameChannel_);
    gameChannel_ = gameSound_->play(0, GAME_MUSIC_LOOPS);
}

void SoundManger::nullGameMusic() {
    gameSound_.reset();
    gameWaiting_.clear();
    gamePaused_ = false;
    stopChannel(gameChannel_);
}

void SoundManger::pauseGameMusic() {
    if (gamePaused_ || (!gameChannel_ && gameWaiting_.empty()) || !musicSwitch_) return;
    gamePaused_ = true;
    stopChannel(gameChannel_);
}

void SoundManger::restartGameMusic() {
    if (!musicSwitch_) return;
    if (gamePaused_ && !gameWaiting_.empty()) {
        // The track starts as soon as it is made.
        gamePaused_ = false;
    } else if (gamePaused_ && gameSound_) {
        gamePaused_ = false;
        playGameTrack();
    } else {
        creatGameMusic();
    }
}

void SoundManger::creatLevelCompleteMusic() {
    playJingle(complete_, "levelComplete", &SoundManger::onLevelCompleteEnd);
}

void SoundManger::creatLevelFailedMusic() {
    playJingle(failed_, "levelFailed", &SoundManger::onLevelFailedEnd);
}

void SoundManger::playJingle(Jingle& jingle, const char* asset,
                             void (SoundManger::*onEnd)(rt::Event&)) {
    if (!musicSwitch_) return;
    // A jingle still held from before plays out on its own; only the new one is followed.
    forgetJingle(jingle, onEnd);
    if (missing(asset)) return;
    auto sound = rt::Sound::create(asset);
    auto channel = sound->play(0, 0);
    // No channel (no device, none free): the jingle counts as ended at once and is not held.
    if (!channel) return;
    jingle.sound = std::move(sound);
    jingle.channel = std::move(channel);
    jingle.channel->addEventListener(rt::Event::SOUND_COMPLETE, this, onEnd);
}

void SoundManger::forgetJingle(Jingle& jingle, void (SoundManger::*onEnd)(rt::Event&)) {
    if (jingle.channel) jingle.channel->removeEventListener(rt::Event::SOUND_COMPLETE, this, onEnd);
    jingle = Jingle{};
}

void SoundManger::jingleEnded(Jingle& jingle, void (SoundManger::*onEnd)(rt::Event&)) {
    const bool menuMusic = jingle.menuMusicAfter;
    forgetJingle(jingle, onEnd);
    if (menuMusic) creatUiMusic();
}

void SoundManger::onLevelCompleteEnd(rt::Event&) {
    jingleEnded(complete_, &SoundManger::onLevelCompleteEnd);
}

void SoundManger::onLevelFailedEnd(rt::Event&) {
    jingleEnded(failed_, &SoundManger::onLevelFailedEnd);
}

void SoundManger::creatOverUiMusic() {
    if (failed_.sound) {
        failed_.menuMusicAfter = true;
    } else if (complete_.sound) {
        complete_.menuMusicAfter = true;
    } else {
        creatUiMusic();
    }
}

}  // namespace tonvex
