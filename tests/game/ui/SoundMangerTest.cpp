#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/RecordingAudioDevice.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Timeline.h"
#include "runtime/media/PcmBuffer.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/system/MainLoop.h"
#include "runtime/utils/Random.h"
#include "tonvex/ui/SoundManger.h"

namespace {

using tonvex::SoundManger;

// A manager of its own on a recording sound device, with short stand-in sounds for the assets.
class SoundMangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        for (const char* name : {"uiMusic", "gameMusic_1", "gameMusic_2", "levelComplete",
                                 "levelFailed", "menuTouch", "menuPress", "bomb"}) {
            rt::SoundLibrary::registerPcm(name, std::vector<std::int16_t>(441, 1000), 1, 44100);
        }
        device = std::make_shared<headless::RecordingAudioDevice>();
        rt::SoundMixer::setDevice(device);
        sm = rt::make<SoundManger>();
    }
    void TearDown() override {
        sm.reset();
        rt::SoundMixer::setDevice(nullptr);
        rt::MainLoop::instance().reset();
    }

    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (const auto& p : device->plays()) out.push_back(p.name);
        return out;
    }
    int timesPlayed(const std::string& name) const {
        auto names = played();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Names of the voices still sounding.
    std::vector<std::string> sounding() const {
        std::vector<std::string> out;
        for (auto voice : device->playing()) {
            for (const auto& p : device->plays())
                if (p.voice == voice) out.push_back(p.name);
        }
        return out;
    }
    bool isSounding(const std::string& name) const {
        auto now = sounding();
        return std::find(now.begin(), now.end(), name) != now.end();
    }
    // Ends the newest voice of `name` and lets its completion reach the manager.
    void endLatest(const std::string& name) {
        for (auto it = device->plays().rbegin(); it != device->plays().rend(); ++it) {
            if (it->name == name) {
                ASSERT_TRUE(device->finish(it->voice));
                break;
            }
        }
        rt::MainLoop::instance().runPosted();
    }
    // One level as the game run drives it: track at the start, forgotten at the end.
    void playLevel() {
        sm->creatGameMusic();
        sm->pauseGameMusic();
        sm->nullGameMusic();
    }

    // Registers `names` as one music loop still being made; setting the promise makes it.
    std::promise<std::shared_ptr<const rt::PcmBuffer>> makeLater(
        std::initializer_list<const char*> names) {
        std::promise<std::shared_ptr<const rt::PcmBuffer>> making;
        auto pending = making.get_future().share();
        for (const char* name : names) rt::SoundLibrary::registerPending(name, pending);
        return making;
    }
    static std::shared_ptr<const rt::PcmBuffer> loop(const char* name) {
        auto pcm = std::make_shared<rt::PcmBuffer>();
        pcm->name = name;
        pcm->samples.assign(441, 1000);
        pcm->channels = 1;
        pcm->rate = 44100;
        return pcm;
    }
    // Lets the manager's look at the loops being made run.
    static void poll() {
        auto& loop = rt::MainLoop::instance();
        loop.runDue(loop.now() + SoundManger::MUSIC_READY_POLL_MS + 1);
    }

    std::shared_ptr<headless::RecordingAudioDevice> device;
    std::shared_ptr<SoundManger> sm;
};

// The menu music asked for while its loop is still being made must not hold up the caller: it
// starts once the loop is made, once, and a stop before then means it never starts.
TEST_F(SoundMangerTest, MenuMusicStillBeingMadeStartsWhenMadeUnlessStoppedFirst) {
    auto making = makeLater({"uiMusic"});
    sm->creatUiMusic();
    sm->creatUiMusic();
    EXPECT_TRUE(sm->hasUiMusic());
    poll();
    EXPECT_TRUE(played().empty());
    making.set_value(loop("uiMusic"));
    poll();
    EXPECT_EQ(timesPlayed("uiMusic"), 1);
    EXPECT_TRUE(isSounding("uiMusic"));
    EXPECT_FALSE(sm->musicWaiting());

    sm->closeUiMusic();
    auto again = makeLater({"uiMusic"});
    sm->startUiMusic();
    sm->closeUiMusic();
    again.set_value(loop("uiMusic"));
    poll();
    EXPECT_EQ(timesPlayed("uiMusic"), 1);
    EXPECT_FALSE(sm->hasUiMusic());
    EXPECT_FALSE(sm->musicWaiting());
}

// A level's track still being made starts when it is made; a pause while it waits keeps it
// silent until the resume, and the level's end drops it.
TEST_F(SoundMangerTest, GameTrackStillBeingMadeFollowsPauseAndTheLevelsEnd) {
    auto making = makeLater({"gameMusic_1", "gameMusic_2"});
    sm->creatGameMusic();
    EXPECT_TRUE(sm->hasGameMusic());
    sm->pauseGameMusic();
    making.set_value(loop("gameMusic_1"));
    poll();
    EXPECT_TRUE(played().empty());
    sm->restartGameMusic();
    EXPECT_EQ(played(), std::vector<std::string>{"gameMusic_1"});

    sm->nullGameMusic();
    auto again = makeLater({"gameMusic_1", "gameMusic_2"});
    sm->creatGameMusic();
    sm->nullGameMusic();
    again.set_value(loop("gameMusic_1"));
    poll();
    EXPECT_EQ(played().size(), 1u);
    EXPECT_FALSE(sm->hasGameMusic());

    // The track made while the level plays on starts without a call.
    auto third = makeLater({"gameMusic_1", "gameMusic_2"});
    sm->creatGameMusic();
    third.set_value(loop("gameMusic_2"));
    poll();
    EXPECT_EQ(played().back(), "gameMusic_2");
    EXPECT_TRUE(isSounding("gameMusic_2"));
}

// A loop whose making failed leaves the music silent with a log line, and the manager goes on.
TEST_F(SoundMangerTest, MenuMusicWhoseMakingFailedStaysSilent) {
    auto making = makeLater({"uiMusic"});
    sm->creatUiMusic();
    making.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
    EXPECT_NO_THROW(poll());
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(sm->musicWaiting());
}

// The jingles and the game-over menu music all follow the music switch; with it off, the
// game-over screen must not start the menu music behind a jingle that never played.
TEST_F(SoundMangerTest, MusicOffPlaysNoJingleAndNoGameOverMusic) {
    sm->musicSwitch(false);
    sm->creatLevelCompleteMusic();
    sm->creatLevelFailedMusic();
    sm->creatOverUiMusic();
    sm->creatGameMusic();
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(sm->hasLevelCompleteJingle());
    EXPECT_FALSE(sm->hasUiMusic());
}

TEST_F(SoundMangerTest, MenuMusicPlaysOnceAndItsSwitchRestartsItFromTheStart) {
    sm->creatUiMusic();
    sm->creatUiMusic();
    ASSERT_EQ(timesPlayed("uiMusic"), 1);
    EXPECT_EQ(device->plays()[0].plays, SoundManger::UI_MUSIC_LOOPS);

    sm->closeUiMusic();
    EXPECT_FALSE(isSounding("uiMusic"));
    EXPECT_FALSE(sm->musicSwitch());

    sm->startUiMusic();
    EXPECT_EQ(timesPlayed("uiMusic"), 2);
    EXPECT_EQ(device->plays().back().startMs, 0);
    EXPECT_TRUE(isSounding("uiMusic"));
}

// A second pause (focus lost while the pause screen is open) must not lose the paused track:
// the resume plays the same track again, from its beginning, on one channel.
TEST_F(SoundMangerTest, TwoPausesThenResumeReplaysTheSameTrackOnce) {
    sm->creatGameMusic();
    const std::string track = played().back();
    sm->pauseGameMusic();
    sm->pauseGameMusic();
    EXPECT_EQ(device->stops().size(), 1u);
    EXPECT_TRUE(sm->gameMusicPaused());
    EXPECT_TRUE(sounding().empty());

    sm->restartGameMusic();
    EXPECT_EQ(played(), (std::vector<std::string>{track, track}));
    EXPECT_EQ(device->plays().back().startMs, 0);
    EXPECT_EQ(device->plays().back().plays, SoundManger::GAME_MUSIC_LOOPS);
    EXPECT_FALSE(sm->gameMusicPaused());

    // A resume with nothing paused takes the new-track path; the held track never ends up on
    // two channels at once.
    sm->restartGameMusic();
    EXPECT_EQ(sounding().size(), 1u);
}

TEST_F(SoundMangerTest, MusicSwitchedOffWhilePausedKeepsTheTrackSilentUntilAResumeWithMusic) {
    sm->creatGameMusic();
    const std::string track = played().back();
    sm->pauseGameMusic();
    sm->musicSwitch(false);
    sm->restartGameMusic();
    EXPECT_TRUE(sounding().empty());
    EXPECT_TRUE(sm->gameMusicPaused());

    sm->musicSwitch(true);
    sm->restartGameMusic();
    EXPECT_EQ(sounding(), std::vector<std::string>{track});
}

// The order is drawn once per run; levels then alternate slot 0, 1, 0 and the counter also
// moves on for levels played with music off.
TEST_F(SoundMangerTest, TracksAlternateFromTheDrawnOrderAcrossLevels) {
    const auto& order = sm->musicOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0], order[1]);

    playLevel();
    playLevel();
    playLevel();
    EXPECT_EQ(played(), (std::vector<std::string>{order[0], order[1], order[0]}));

    sm->musicSwitch(false);
    playLevel();  // slot 1, silent
    sm->musicSwitch(true);
    playLevel();
    EXPECT_EQ(played().back(), order[0]);
}

TEST_F(SoundMangerTest, TheShuffleDrawsBothOrders) {
    std::vector<std::string> firsts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        rt::seedRandom(seed);
        firsts.push_back(rt::make<SoundManger>()->musicOrder().front());
    }
    EXPECT_NE(std::count(firsts.begin(), firsts.end(), "gameMusic_1"), 0);
    EXPECT_NE(std::count(firsts.begin(), firsts.end(), "gameMusic_2"), 0);
}

// Effects and music are independent switches; an effect may overlap itself; a missing effect
// costs only that effect.
TEST_F(SoundMangerTest, EffectsFollowOnlyTheirOwnSwitch) {
    sm->soundSwitch(false);
    sm->creatSound("bomb");
    sm->menuTouch();
    sm->creatUiMusic();
    sm->creatLevelCompleteMusic();
    sm->creatGameMusic();
    EXPECT_EQ(timesPlayed("bomb"), 0);
    EXPECT_EQ(timesPlayed("menuTouch"), 0);
    EXPECT_EQ(timesPlayed("uiMusic"), 1);
    EXPECT_EQ(timesPlayed("levelComplete"), 1);
    EXPECT_EQ(played().size(), 3u);

    sm->soundSwitch(true);
    sm->musicSwitch(false);
    sm->creatSound("bomb");
    sm->creatSound("bomb");
    sm->menuPress();
    EXPECT_EQ(timesPlayed("bomb"), 2);
    EXPECT_EQ(timesPlayed("menuPress"), 1);
}

// A track the library lacks costs its sound only: the level start and end that ask for it go on.
TEST_F(SoundMangerTest, MissingMusicIsLoggedAndSkipped) {
    std::vector<std::pair<std::string, std::shared_ptr<const rt::PcmBuffer>>> saved;
    for (const auto& name : rt::SoundLibrary::names())
        saved.emplace_back(name, rt::SoundLibrary::find(name));
    rt::SoundLibrary::clear();
    EXPECT_NO_THROW(sm->creatUiMusic());
    EXPECT_NO_THROW(sm->creatGameMusic());
    EXPECT_NO_THROW(sm->creatLevelCompleteMusic());
    EXPECT_NO_THROW(sm->creatLevelFailedMusic());
    EXPECT_TRUE(played().empty());
    for (const auto& [name, pcm] : saved)
        if (pcm) rt::SoundLibrary::registerPcm(name, pcm->samples, pcm->channels, pcm->rate);
    sm->nullUiMusic();
    sm->creatUiMusic();
    EXPECT_EQ(played(), std::vector<std::string>{"uiMusic"});
}

TEST_F(SoundMangerTest, UnknownEffectNameIsSwallowed) {
    EXPECT_NO_THROW(sm->creatSound("noSuchEffect"));
    EXPECT_NO_THROW(sm->creatSound(""));
    sm->creatSound("bomb");
    EXPECT_EQ(played(), std::vector<std::string>{"bomb"});
}

// The game-over screen opens while the jingle still plays: the menu music must follow its end,
// not overlap it.
TEST_F(SoundMangerTest, GameOverMusicWaitsForTheHeldJingle) {
    sm->creatLevelFailedMusic();
    sm->creatOverUiMusic();
    EXPECT_EQ(timesPlayed("uiMusic"), 0);
    endLatest("levelFailed");
    EXPECT_EQ(timesPlayed("uiMusic"), 1);
    EXPECT_FALSE(sm->hasLevelFailedJingle());

    // A jingle that ends without a game-over screen is only forgotten.
    sm->nullUiMusic();
    sm->creatLevelCompleteMusic();
    endLatest("levelComplete");
    EXPECT_FALSE(sm->hasLevelCompleteJingle());
    EXPECT_EQ(timesPlayed("uiMusic"), 1);
}

// No free channel for the jingle: it counts as ended at once, so the game-over music starts
// immediately instead of waiting for an end that never comes.
TEST_F(SoundMangerTest, JingleWithoutAChannelCountsAsEndedAtOnce) {
    device->setChannelLimit(0);
    sm->creatLevelCompleteMusic();
    EXPECT_FALSE(sm->hasLevelCompleteJingle());

    device->setChannelLimit(8);
    sm->creatOverUiMusic();
    EXPECT_TRUE(isSounding("uiMusic"));
}

// Menu music that could not start (no channel) must not lock the menu music out for the rest
// of the run.
TEST_F(SoundMangerTest, MenuMusicWithoutAChannelIsTriedAgainLater) {
    device->setChannelLimit(0);
    sm->creatUiMusic();
    EXPECT_FALSE(sm->hasUiMusic());
    device->setChannelLimit(8);
    sm->creatUiMusic();
    EXPECT_TRUE(isSounding("uiMusic"));
}

// The manager can go while a jingle still plays; the jingle's end must not reach it.
TEST_F(SoundMangerTest, JingleEndingAfterTheManagerWentIsHarmless) {
    sm->creatLevelCompleteMusic();
    sm->creatOverUiMusic();
    sm.reset();
    endLatest("levelComplete");
    EXPECT_EQ(timesPlayed("uiMusic"), 0);
}

// A sound placed on an art timeline is an effect of the program-wide manager.
TEST_F(SoundMangerTest, ArtTimelineSoundsAreEffectsOfTheProgramWideManager) {
    auto shared = SoundManger::getInstance();
    rt::Timeline t(2);
    t.action(2, rt::Timeline::FrameAction::playSound("bomb"));
    t.action(2, rt::Timeline::FrameAction::playSound("noSuchEffect"));
    rt::MovieClip clip(t);

    shared->soundSwitch(false);
    clip.gotoAndStop(2);
    EXPECT_EQ(timesPlayed("bomb"), 0);

    shared->soundSwitch(true);
    clip.gotoAndStop(1);
    EXPECT_NO_THROW(clip.gotoAndStop(2));
    EXPECT_EQ(timesPlayed("bomb"), 1);
}

}  // namespace
