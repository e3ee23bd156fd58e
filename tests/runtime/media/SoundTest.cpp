/*
 * Follows a sound from its registered name to its completion event, with a recording device in
 * place of real audio output. Playing a sound creates a channel, and the mixer starts a voice on
 * the current device, which notes the request. A test then ends the voice by hand; that only posts
 * work, and the completion event is sent when the main loop runs what was posted. The mixer, the
 * library and the main loop are shared by the whole process, so the fixture puts them back after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/headless/RecordingAudioDevice.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/system/MainLoop.h"

namespace {

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        // 4410 mono samples at 44100 Hz last 4410 / 44100 s = 100 ms, the length checked further
        // down. The stereo sound holds two samples per frame, so its 2 * 4410 values also last 100
        // ms.
        rt::SoundLibrary::registerPcm("levelComplete", std::vector<std::int16_t>(4410, 100), 1,
                                      44100);
        rt::SoundLibrary::registerPcm("uiMusic", std::vector<std::int16_t>(2 * 4410, 7), 2, 44100);
        device = std::make_shared<headless::RecordingAudioDevice>();
        rt::SoundMixer::setDevice(device);
    }
    void TearDown() override {
        // Volume and mute belong to the mixer and not to a device, so removing the device does not
        // undo them. Without these resets a muted mixer would carry over into the next test.
        rt::SoundMixer::setDevice(nullptr);
        rt::SoundMixer::setVolume(1);
        rt::SoundMixer::setMuted(false);
        rt::SoundLibrary::clear();
        rt::MainLoop::instance().reset();
    }

    // Counts "soundComplete" events of `channel`.
    void listen(rt::SoundChannel& channel) {
        channel.addEventListener(rt::Event::SOUND_COMPLETE,
                                 rt::Listener::fromFunction([this](rt::Event& e) {
                                     ++completions;
                                     lastTarget = e.target();
                                 }));
    }

    std::shared_ptr<headless::RecordingAudioDevice> device;
    int completions = 0;
    // Kept only to compare addresses. It does not own the channel, which may be gone by the time a
    // test looks at it, so it must not be dereferenced.
    rt::EventDispatcher* lastTarget = nullptr;
};

}  // namespace

// The end of a sound is reported from the device's side; the event must wait for the main loop
// instead of running inside the device's callback.
TEST_F(SoundFixture, JingleCompletionArrivesAsAnEventOnTheMainLoop) {
    auto channel = rt::Sound::create("levelComplete")->play();
    ASSERT_TRUE(channel);
    listen(*channel);
    ASSERT_EQ(device->plays().size(), 1u);
    EXPECT_EQ(device->plays()[0].name, "levelComplete");
    EXPECT_TRUE(channel->playing());

    // finish() returns true because the voice was still playing. The count of 0 on the next line
    // shows that no handler ran inside this call; runPosted() is what delivers the event.
    ASSERT_TRUE(device->finish(device->plays()[0].voice));
    EXPECT_EQ(completions, 0);
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lastTarget, channel.get());
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
}

// The game keeps no reference to an effect's channel; the sound must still play to its end
// and report it.
TEST_F(SoundFixture, ChannelDroppedByTheCallerStillCompletes) {
    // A weak pointer watches the channel without keeping it alive. Still valid after the block, it
    // proves that something other than the caller holds the channel while it plays.
    std::weak_ptr<rt::SoundChannel> weak;
    {
        auto channel = rt::Sound::create("levelComplete")->play();
        ASSERT_TRUE(channel);
        listen(*channel);
        weak = channel;
    }
    ASSERT_FALSE(weak.expired());
    device->finishAll();
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(weak.expired());  // released once it has ended
}

TEST_F(SoundFixture, StoppedChannelIsSilentAndSendsNothing) {
    auto channel = rt::Sound::create("uiMusic")->play(0, 100);
    ASSERT_TRUE(channel);
    listen(*channel);
    auto voice = device->plays()[0].voice;
    channel->stop();
    channel->stop();
    // Two stop() calls reach the device as one, so stopping an ended channel is harmless. The
    // device has then forgotten the voice, which is why finish() returns false and posts no
    // completion.
    EXPECT_EQ(device->stops(), std::vector<rt::AudioDevice::VoiceId>{voice});
    EXPECT_FALSE(device->finish(voice));
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
}

// A device end already posted when the game stops the channel must not turn into an event.
TEST_F(SoundFixture, StopAfterTheEndWasPostedSendsNothing) {
    auto channel = rt::Sound::create("levelComplete")->play();
    ASSERT_TRUE(channel);
    listen(*channel);
    device->finishAll();
    // The order matters: the end is already queued when stop() is called, so the queued work has
    // to notice on running that the channel was stopped.
    channel->stop();
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundFixture, NoDeviceOrNoFreeChannelGivesNoChannel) {
    // With a limit of 1 the first sound takes the only voice, and the second play() returns null
    // instead of throwing. Callers therefore have to test the result before using it.
    device->setChannelLimit(1);
    auto first = rt::Sound::create("uiMusic")->play();
    ASSERT_TRUE(first);
    EXPECT_FALSE(rt::Sound::create("levelComplete")->play());
    device->finishAll();
    rt::MainLoop::instance().runPosted();
    EXPECT_TRUE(rt::Sound::create("levelComplete")->play());  // the channel is free again

    device->setChannelLimit(0);
    EXPECT_FALSE(rt::Sound::create("levelComplete")->play());
    // Having no device at all gives the same null result as having no free voice, so a game
    // without audio output takes the same path.
    rt::SoundMixer::setDevice(nullptr);
    EXPECT_FALSE(rt::Sound::create("levelComplete")->play());
}

// The game-over screen starts the menu music from the jingle's completion handler.
TEST_F(SoundFixture, CompletionHandlerCanStartTheNextSound) {
    auto jingle = rt::Sound::create("levelComplete")->play();
    ASSERT_TRUE(jingle);
    std::shared_ptr<rt::SoundChannel> music;
    jingle->addEventListener(rt::Event::SOUND_COMPLETE, rt::Listener::fromFunction([&](rt::Event&) {
                                 music = rt::Sound::create("uiMusic")->play(0, 100);
                             }));
    // From here the test holds no reference to the jingle, so its handler runs on a channel kept
    // alive elsewhere. The handler fills `music` by reference while runPosted() is delivering the
    // event, which means a sound can be started in the middle of a completion.
    jingle.reset();
    device->finishAll();
    rt::MainLoop::instance().runPosted();
    ASSERT_TRUE(music);
    ASSERT_EQ(device->plays().size(), 2u);
    EXPECT_EQ(device->plays()[1].name, "uiMusic");
    EXPECT_EQ(device->plays()[1].plays, 100);
}

TEST_F(SoundFixture, EachPlayIsItsOwnChannelAndLoopsCountPlays) {
    struct Case {
        double start;
        int loops;
        double recordedStart;
        int recordedPlays;
    };
    // The loop count is the total number of plays, and anything below 1 means one play: 0 and 1
    // both record 1. A negative start becomes 0, so {-5, -3} is recorded as start 0, one play,
    // while {30, 2} passes unchanged.
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 1, 0, 1}, {0, 2000, 0, 2000}, {-5, -3, 0, 1}, {30, 2, 30, 2}};
    auto sound = rt::Sound::create("levelComplete");
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    for (const Case& c : cases) channels.push_back(sound->play(c.start, c.loops));
    ASSERT_EQ(device->plays().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(channels[i]);
        EXPECT_DOUBLE_EQ(device->plays()[i].startMs, cases[i].recordedStart) << i;
        EXPECT_EQ(device->plays()[i].plays, cases[i].recordedPlays) << i;
        // Comparing each channel with all earlier ones covers every pair, so no two plays of the
        // same sound share a channel.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(channels[i], channels[j]);
    }
    EXPECT_EQ(rt::SoundMixer::playingCount(), std::size(cases));
    EXPECT_NEAR(sound->length(), 100.0, 1e-9);
}

TEST_F(SoundFixture, MissingNameIsAnErrorNamingTheSound) {
    try {
        // The error comes from create(), before any play, so a wrong name shows up where the sound
        // is looked up.
        rt::Sound::create("gameMusic_9");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("gameMusic_9"), std::string::npos);
    }
}

TEST_F(SoundFixture, GlobalVolumeIsClampedAndMuteKeepsIt) {
    // Values outside 0 to 1 go to the nearer end, so -1 gives 0 and 3 gives 1. NaN needs its own
    // rule, since every ordering comparison with it is false and a plain clamp would let it
    // through; it counts as 0.
    const std::pair<double, double> cases[] = {
        {0.5, 0.5}, {-1, 0}, {3, 1}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (auto [set, expected] : cases) {
        rt::SoundMixer::setVolume(set);
        EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), expected);
        EXPECT_DOUBLE_EQ(device->masterVolume(), expected);
    }
    rt::SoundMixer::setVolume(0.7);
    rt::SoundMixer::setMuted(true);
    EXPECT_DOUBLE_EQ(device->masterVolume(), 0);
    // Muting sends 0 to the device but leaves the stored volume at 0.7, which is what unmuting
    // restores.
    EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), 0.7);
    auto next = std::make_shared<headless::RecordingAudioDevice>();
    rt::SoundMixer::setDevice(next);
    EXPECT_DOUBLE_EQ(next->masterVolume(), 0);  // a new device starts muted too
    rt::SoundMixer::setMuted(false);
    EXPECT_DOUBLE_EQ(next->masterVolume(), 0.7);
}

TEST_F(SoundFixture, ReplacingTheDeviceStopsItsChannels) {
    auto channel = rt::Sound::create("uiMusic")->play(0, 100);
    ASSERT_TRUE(channel);
    rt::SoundMixer::setDevice(std::make_shared<headless::RecordingAudioDevice>());
    EXPECT_FALSE(channel->playing());
    // `device` still names the replaced device, so this checks that the old one was told to stop
    // its voice before the mixer let it go.
    EXPECT_EQ(device->stops().size(), 1u);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);
}

TEST(SoundLibrary, RejectsMalformedData) {
    // Three samples cannot be split into stereo frames, and two cannot fill one frame of three
    // channels. A rate of 0 would leave the length undefined. Each rejected call stores nothing,
    // so the name stays absent.
    EXPECT_THROW(rt::SoundLibrary::registerPcm("x", {1, 2, 3}, 2, 44100), std::invalid_argument);
    EXPECT_THROW(rt::SoundLibrary::registerPcm("x", {1, 2}, 3, 44100), std::invalid_argument);
    EXPECT_THROW(rt::SoundLibrary::registerPcm("x", {1, 2}, 1, 0), std::invalid_argument);
    EXPECT_FALSE(rt::SoundLibrary::has("x"));
}
