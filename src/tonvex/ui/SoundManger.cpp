#include "tonvex/ui/SoundManger.h"

#include <exception>

#include "runtime/display/Timeline.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"
#include "runtime/utils/Random.h"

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

void SoundManger::creatUiMusic() {
    if (!musicSwitch_ || uiSound_) return;
    uiSound_ = rt::Sound::create("uiMusic");
    uiChannel_ = uiSound_->play(0, UI_MUSIC_LOOPS);
    // Music that found no channel does not exist: the next call tries again instead of
    // finding a silent sound that nothing can ever stop.
    if (!uiChannel_) uiSound_.reset();
}

void SoundManger::nullUiMusic() {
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
    if (!musicSwitch_) return;
    if (!gameSound_) {
        const std::string& name = musicOrder_.at(static_cast<std::size_t>(levelMusicNum_));
        gameSound_ = rt::Sound::create(name);
        rt::Log::write("music " + name);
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
    gamePaused_ = false;
    stopChannel(gameChannel_);
}

void SoundManger::pauseGameMusic() {
    if (gamePaused_ || !gameChannel_ || !musicSwitch_) return;
    gamePaused_ = true;
    stopChannel(gameChannel_);
}

void SoundManger::restartGameMusic() {
    if (!musicSwitch_) return;
    if (gamePaused_ && gameSound_) {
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
