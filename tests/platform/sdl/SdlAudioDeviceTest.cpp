#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/sdl/SdlAudioDevice.h"
#include "runtime/system/MainLoop.h"

namespace {

std::shared_ptr<const rt::PcmBuffer> tone(double ms, int channels = 1) {
    auto pcm = std::make_shared<rt::PcmBuffer>();
    pcm->name = "tone";
    pcm->channels = channels;
    pcm->rate = 22050;
    auto frames = static_cast<std::size_t>(ms * pcm->rate / 1000);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.12)));
    return pcm;
}

// Drains the main loop until `done` or a generous time limit.
template <class Pred>
bool pumpUntil(Pred done, int limitMs = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        rt::MainLoop::instance().runPosted();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver mixes in real time without hardware, so the test runs anywhere.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt::MainLoop::instance().reset();
        device = sdl::SdlAudioDevice::open();
        ASSERT_TRUE(device) << "the dummy audio driver should always open";
    }
    void TearDown() override {
        device.reset();
        rt::MainLoop::instance().reset();
    }
    std::shared_ptr<sdl::SdlAudioDevice> device;
};

}  // namespace

// The mixer reports ends on its audio thread; they must reach us through the main loop, once
// per voice and only after every loop has played.
TEST_F(SdlAudio, VoiceEndsArePostedToTheMainLoopOncePerVoice) {
    std::vector<char> ends;
    // Three plays of 30 ms outlast one play of 45 ms only when the loops are honoured.
    ASSERT_TRUE(device->play(tone(30), 0, 3, [&] { ends.push_back('L'); }));
    ASSERT_TRUE(device->play(tone(45, 2), 0, 1, [&] { ends.push_back('S'); }));
    ASSERT_TRUE(pumpUntil([&] { return ends.size() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(ends, (std::vector<char>{'S', 'L'}));
}

TEST_F(SdlAudio, StoppedVoiceNeverReportsAndStartPastTheEndEndsAtOnce) {
    int stoppedEnds = 0;
    auto voice = device->play(tone(500), 0, 100, [&] { ++stoppedEnds; });
    ASSERT_TRUE(voice);
    device->stop(*voice);
    device->stop(*voice);

    int lateEnds = 0;
    ASSERT_TRUE(device->play(tone(20), 5000, 1, [&] { ++lateEnds; }));
    EXPECT_EQ(lateEnds, 0);  // never inside play()
    ASSERT_TRUE(pumpUntil([&] { return lateEnds == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(stoppedEnds, 0);
}

TEST_F(SdlAudio, AllChannelsBusyGivesNoVoice) {
    device.reset();
    device = sdl::SdlAudioDevice::open(22050, 2);
    ASSERT_TRUE(device);
    auto pcm = tone(1000);
    EXPECT_TRUE(device->play(pcm, 0, 1, nullptr));
    EXPECT_TRUE(device->play(pcm, 0, 1, nullptr));
    EXPECT_FALSE(device->play(pcm, 0, 1, nullptr));
    device->setMasterVolume(0.25);
}

// Closing while voices play must not deliver their ends to whatever device comes next.
TEST_F(SdlAudio, EndsOfAClosedDeviceAreDropped) {
    int ends = 0;
    ASSERT_TRUE(device->play(tone(1000), 0, 1, [&] { ++ends; }));
    device.reset();
    device = sdl::SdlAudioDevice::open();
    ASSERT_TRUE(device);
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(ends, 0);
}
