#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/system/Object.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace tonvex {

// The one player of sound in the game: menu music, two in-game tracks alternating from level to
// level in an order drawn once, a jingle for a won and for a lost level, and effects by asset
// name. Two switches (effects, music) are kept in memory only; every start begins with both on.
//
// Every sound is made anew from its asset name at each use. Effects keep no channel. Music names
// must exist in the library (a missing one throws to the caller); effect names need not. A music
// loop still being made in the background is held as wanted and starts once it is made, so the
// frame loop never waits for it; stopping it before then means it never starts.
class SoundManger : public rt::Object {
public:
    static constexpr int UI_MUSIC_LOOPS = 100;
    static constexpr int GAME_MUSIC_LOOPS = 2000;
    // How often a wanted music loop that is still being made is looked at, between frames.
    static constexpr double MUSIC_READY_POLL_MS = 20;

    // The program-wide instance, made on the first call; it also plays the sounds that the art's
    // timelines name. Tests make their own instances.
    static std::shared_ptr<SoundManger> getInstance();

    SoundManger();
    ~SoundManger() override;

    // Plays the effect once from its start when effects are on; a name the library lacks plays
    // nothing and the caller goes on.
    void creatSound(const std::string& name);
    void menuTouch();
    void menuPress();

    bool soundSwitch() const { return soundSwitch_; }
    void soundSwitch(bool on) { soundSwitch_ = on; }
    bool musicSwitch() const { return musicSwitch_; }
    void musicSwitch(bool on) { musicSwitch_ = on; }

    void creatUiMusic();
    void nullUiMusic();
    void startUiMusic();
    void closeUiMusic();

    void creatGameMusic();
    void nullGameMusic();
    void pauseGameMusic();
    void restartGameMusic();

    void creatLevelCompleteMusic();
    void creatLevelFailedMusic();
    // The game-over screens' music: the menu music at once when no jingle is held, else as soon
    // as the held jingle ends.
    void creatOverUiMusic();

    int levelMusicNum() const { return levelMusicNum_; }
    void levelMusicNum(int n);

    // The two in-game track names in the order drawn for this run of the program.
    const std::vector<std::string>& musicOrder() const { return musicOrder_; }

    // What is held now (for the screens that show state, and for tests); music waiting for its
    // loop to be made counts as held.
    bool hasUiMusic() const { return uiChannel_ || uiWaiting_; }
    bool hasGameMusic() const { return gameSound_ || !gameWaiting_.empty(); }
    // Whether some wanted music waits for its loop to be made.
    bool musicWaiting() const { return uiWaiting_ || !gameWaiting_.empty(); }
    bool gameMusicPaused() const { return gamePaused_; }
    bool hasLevelCompleteJingle() const { return static_cast<bool>(complete_.sound); }
    bool hasLevelFailedJingle() const { return static_cast<bool>(failed_.sound); }

private:
    // One jingle from its start until its channel reports the end.
    struct Jingle {
        std::shared_ptr<rt::Sound> sound;
        std::shared_ptr<rt::SoundChannel> channel;
        bool menuMusicAfter = false;
    };

    void creatMusicOrder();
    void playJingle(Jingle& jingle, const char* asset, void (SoundManger::*onEnd)(rt::Event&));
    void forgetJingle(Jingle& jingle, void (SoundManger::*onEnd)(rt::Event&));
    void jingleEnded(Jingle& jingle, void (SoundManger::*onEnd)(rt::Event&));
    void onLevelCompleteEnd(rt::Event&);
    void onLevelFailedEnd(rt::Event&);
    void playUiMusic();
    void playGameTrack();
    static bool stillBeingMade(const std::string& name);
    void waitForMusic();
    void onMusicPoll();
    static void stopChannel(std::shared_ptr<rt::SoundChannel>& channel);
    // True, with a log line, when the library lacks the named music or jingle: a missing track
    // costs its sound, not the level start or end that asked for it.
    static bool missing(const std::string& name);

    bool soundSwitch_ = true;
    bool musicSwitch_ = true;
    std::vector<std::string> musicPool_{"gameMusic_1", "gameMusic_2"};
    std::vector<std::string> musicOrder_;
    int levelMusicNum_ = 1;

    std::shared_ptr<rt::Sound> uiSound_;
    std::shared_ptr<rt::SoundChannel> uiChannel_;
    std::shared_ptr<rt::Sound> gameSound_;
    std::shared_ptr<rt::SoundChannel> gameChannel_;
    bool gamePaused_ = false;
    // Wanted music whose loop is still being made: the menu music, and the game track's name.
    bool uiWaiting_ = false;
    std::string gameWaiting_;
    std::uint64_t musicPoll_ = 0;
    Jingle complete_;
    Jingle failed_;
};

}  // namespace tonvex
