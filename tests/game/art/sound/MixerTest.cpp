// Mixing, mastering and the step sequencer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "art/sound/Instrument.h"
#include "art/sound/Mixer.h"
#include "art/sound/Sequencer.h"
#include "art/sound/SoundMeter.h"

namespace art::sound {
namespace {

std::vector<float> constant(std::size_t n, float v) {
    return std::vector<float>(n, v);
}

// A loop's tail that runs past the end must come back in at the beginning: that is what makes
// the loop's joint seamless.
TEST(Mixer, LoopWrapsTailsToTheStart) {
    Mixer loop = Mixer::loop(100);
    loop.addAt(constant(30, 1.0f), 90, 0.5f);
    loop.addAt(constant(5, 1.0f), 205);  // starts past the end: wraps whole
    ASSERT_EQ(loop.frames(), 100u);
    const auto& d = loop.data();
    EXPECT_FLOAT_EQ(d[89], 0.0f);
    EXPECT_FLOAT_EQ(d[90], 0.5f);
    EXPECT_FLOAT_EQ(d[99], 0.5f);
    EXPECT_FLOAT_EQ(d[0], 0.5f);
    EXPECT_FLOAT_EQ(d[19], 0.5f);
    EXPECT_FLOAT_EQ(d[20], 0.0f);
    EXPECT_FLOAT_EQ(d[5], 1.5f);
    EXPECT_FLOAT_EQ(d[10], 0.5f);

    // A voice longer than the loop wraps more than once.
    Mixer tiny = Mixer::loop(10);
    tiny.addAt(constant(25, 1.0f), 0);
    EXPECT_FLOAT_EQ(tiny.data()[0], 3.0f);
    EXPECT_FLOAT_EQ(tiny.data()[9], 2.0f);
}

TEST(Mixer, OneShotGrowsToHoldEveryVoice) {
    Mixer m = Mixer::oneShot();
    m.add(constant(441, 0.25f), 0.5);
    EXPECT_EQ(m.frames(), std::size_t(kSampleRate / 2 + 441));
    EXPECT_FLOAT_EQ(m.data()[kSampleRate / 2 - 1], 0.0f);
    EXPECT_FLOAT_EQ(m.data()[kSampleRate / 2], 0.25f);
    m.add({});
    EXPECT_EQ(m.frames(), std::size_t(kSampleRate / 2 + 441));
}

// The limiter may bend loud peaks but never let them pass full scale, and must not change
// anything below its knee.
TEST(Mixer, SoftLimitIsMonotonicAndBounded) {
    float previous = -1.0f;
    for (float x = -4.0f; x <= 4.0f; x += 0.01f) {
        const float y = Mixer::softLimit(x);
        EXPECT_LT(std::fabs(y), 1.0f);
        EXPECT_GE(y, previous);
        previous = y;
    }
    EXPECT_FLOAT_EQ(Mixer::softLimit(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mixer::softLimit(-0.3f), -0.3f);
}

TEST(Mixer, MasterHitsThePeakButNeverPassesMinusOneDb) {
    const struct {
        double askDb;
        double drive;
        double expectDb;
    } cases[] = {{-6.0, 1.0, -6.0}, {-3.0, 2.0, -3.0}, {0.0, 1.0, -1.0}, {6.0, 3.0, -1.0}};
    for (const auto& c : cases) {
        Mixer m = Mixer::oneShot();
        std::vector<float> wave(4410);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            wave[i] = 3.0f * float(std::sin(2.0 * 3.14159265 * 300.0 * i / kSampleRate));
        }
        m.add(wave);
        const auto meter = SoundMeter::measure(m.master(c.askDb, c.drive));
        EXPECT_NEAR(meter.peakDb, c.expectDb, 0.05) << c.askDb;
        EXPECT_LE(meter.peakDb, -1.0) << c.askDb;
    }
}

// A one-shot that is all offset (a held constant) must come out without DC and end at zero.
TEST(Mixer, MasterRemovesOffsetAndEndsSilent) {
    Mixer shot = Mixer::oneShot();
    std::vector<float> offset(kSampleRate, 0.5f);
    for (std::size_t i = 0; i < offset.size(); ++i) {
        offset[i] += 0.3f * float(std::sin(2.0 * 3.14159265 * 200.0 * i / kSampleRate));
    }
    shot.add(offset);
    const PcmBuffer pcm = shot.master(-3.0);
    EXPECT_LT(std::fabs(SoundMeter::measure(pcm).dcOffset), 0.01);
    EXPECT_EQ(pcm.samples.back(), 0);

    Mixer loop = Mixer::loop(kSampleRate);
    loop.add(offset);
    EXPECT_LT(std::fabs(SoundMeter::measure(loop.master(-3.0)).dcOffset), 1e-4);

    // Silence stays silence rather than being scaled by an infinite gain.
    Mixer quiet = Mixer::loop(100);
    const PcmBuffer none = quiet.master();
    EXPECT_EQ(none.samples, std::vector<int16_t>(100, 0));
}

// Notes land on their steps: the first sound of a lone note is at step * stepFrames.
TEST(Sequencer, NotesStartOnTheirStepsAndLoopsHaveExactLength) {
    Sequencer s(120.0, 4, 16);
    EXPECT_EQ(s.stepFrames(), 5513u);  // 44100 * 60 / 120 / 4, rounded
    EXPECT_EQ(s.loopFrames(), 16u * 5513u);
    const int kick = s.addTrack({Instrument::Kind::Kick});
    s.note(kick, 5, 1, 60);
    s.note(kick + 1, 0, 1, 60);  // no such track
    s.note(kick, -1, 1, 60);
    s.note(kick, 2, 0, 60);
    const Mixer loop = s.renderLoop();
    ASSERT_EQ(loop.frames(), s.loopFrames());
    std::size_t first = 0;
    while (first < loop.frames() && loop.data()[first] == 0.0f) ++first;
    // The attack starts from silence, so the very first sample may still be zero.
    EXPECT_GE(first, 5u * s.stepFrames());
    EXPECT_LE(first, 5u * s.stepFrames() + 2);
}

// A note on the last step rings across the joint; rendered once, the same note rings out after
// the end instead.
TEST(Sequencer, LastNoteRingsIntoTheLoopStart) {
    Sequencer s(120.0, 4, 8);
    const int pad = s.addTrack({Instrument::Kind::Pad, Waveform::Saw});
    s.note(pad, 7, 1, 57);
    const Mixer loop = s.renderLoop();
    float startLevel = 0.0f;
    for (std::size_t i = 0; i < 2000; ++i)
        startLevel = std::max(startLevel, std::fabs(loop.data()[i]));
    EXPECT_GT(startLevel, 0.05f);

    const Mixer once = s.renderOnce();
    EXPECT_GT(once.frames(), s.loopFrames());
    const PcmBuffer pcm = s.renderLoop().master(-3.0);
    const auto meter = SoundMeter::measure(pcm);
    EXPECT_LE(meter.wrapStep, meter.nearWrapMaxStep);
}

TEST(Instrument, MidiNotesAreEqualTempered) {
    EXPECT_DOUBLE_EQ(Instrument::midiHz(69), 440.0);
    EXPECT_DOUBLE_EQ(Instrument::midiHz(81), 880.0);
    EXPECT_NEAR(Instrument::midiHz(60), 261.626, 1e-3);
}

}  // namespace
}  // namespace art::sound
