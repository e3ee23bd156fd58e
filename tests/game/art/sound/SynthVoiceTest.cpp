// The synthesiser's building blocks: envelopes, oscillators, filters and pitch sweeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/sound/Envelope.h"
#include "art/sound/NoiseBurst.h"
#include "art/sound/OnePoleFilter.h"
#include "art/sound/Oscillator.h"
#include "art/sound/PitchSweep.h"
#include "art/sound/StateVariableFilter.h"
#include "art/sound/Tone.h"

namespace art::sound {
namespace {

// Sign changes per second: twice the frequency for a clean periodic wave.
double crossingsPerSecond(const std::vector<float>& v, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((v[i - 1] < 0.0f) != (v[i] < 0.0f)) ++crossings;
    }
    return crossings * double(kSampleRate) / double(to - from);
}

double mean(const std::vector<float>& v) {
    double sum = 0.0;
    for (float x : v) sum += x;
    return sum / double(v.size());
}

float peak(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (std::size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::fabs(v[i]));
    return p;
}

// The segment-wise envelope render must give the same curve as the per-sample formula; a fault at
// a segment boundary (an off-by-one, a wrong start level) shows as a step, i.e. a click.
TEST(Envelope, RenderMatchesLevelAndEndsAtZero) {
    const struct {
        Envelope env;
        double gate;
    } cases[] = {
        {{.attack = 0.01, .decay = 0.1, .sustain = 0.6, .release = 0.2}, 0.3},
        {{.attack = 0.01, .decay = 0.1, .sustain = 0.6, .release = 0.2},
         0.05},  // release mid-decay
        {{.attack = 0.05, .decay = 0.0, .sustain = 1.0, .release = 0.1},
         0.02},                                                                // release mid-attack
        {{.attack = 0.0, .decay = 0.0, .sustain = 1.0, .release = 0.3}, 0.0},  // percussive
        {{.attack = 0.002, .decay = 0.3, .sustain = 0.0, .release = 0.05},
         0.5},  // decays to silence
    };
    for (const auto& c : cases) {
        const std::size_t n = std::size_t(std::ceil(c.env.length(c.gate) * kSampleRate)) + 10;
        std::vector<float> out(n, -1.0f);
        c.env.render(out.data(), n, c.gate, kSampleRate);
        float biggestStep = 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_NEAR(out[i], c.env.level(double(i) / kSampleRate, c.gate), 1e-4)
                << "sample " << i << " gate " << c.gate;
            if (i > 0) biggestStep = std::max(biggestStep, std::fabs(out[i] - out[i - 1]));
        }
        EXPECT_EQ(out[n - 1], 0.0f);
        // The steepest legal slope is the 1 ms minimum attack: 1/44 per sample.
        EXPECT_LT(biggestStep, 0.03f) << "gate " << c.gate;
    }
}

TEST(Envelope, PercussiveNoteStillSounds) {
    const Envelope hit{.attack = 0.001, .decay = 0.0, .sustain = 1.0, .release = 0.2};
    EXPECT_NEAR(hit.level(0.001, 0.0), 1.0f, 1e-3);
    EXPECT_GT(hit.level(0.05, 0.0), 0.3f);
    EXPECT_EQ(hit.level(0.25, 0.0), 0.0f);
    EXPECT_EQ(hit.level(-0.01, 0.0), 0.0f);
}

// Each wave must play at the frequency asked for and sit centred on zero (a DC offset would be
// heard as a thump at start and end). The narrow pulse is the case that needs its offset term.
TEST(Oscillator, WavesHaveTheirFrequencyAndNoOffset) {
    const struct {
        Waveform wave;
        double width;
    } cases[] = {{Waveform::Sine, 0.5},
                 {Waveform::Square, 0.5},
                 {Waveform::Square, 0.25},
                 {Waveform::Saw, 0.5},
                 {Waveform::Triangle, 0.5}};
    for (const auto& c : cases) {
        Oscillator osc(c.wave);
        osc.setPulseWidth(c.width);
        std::vector<float> v(kSampleRate);
        for (float& x : v) x = osc.next(441.0);
        EXPECT_NEAR(crossingsPerSecond(v, 0, v.size()), 882.0, 4.0) << int(c.wave);
        EXPECT_NEAR(mean(v), 0.0, 0.01) << int(c.wave);
        // A narrow pulse centred on zero swings to 1 + (1 - 2 * width).
        EXPECT_LE(peak(v), float(2.1 - 2.0 * c.width)) << int(c.wave);
        EXPECT_GE(peak(v), 0.9f) << int(c.wave);
    }
}

TEST(Oscillator, NoiseIsDeterministicAndFollowsItsRate) {
    Oscillator a(Waveform::Noise, 7), b(Waveform::Noise, 7), slow(Waveform::Noise, 7);
    std::vector<float> va(4410), vb(4410), vs(4410);
    for (std::size_t i = 0; i < va.size(); ++i) {
        va[i] = a.next(kSampleRate);
        vb[i] = b.next(kSampleRate);
        vs[i] = slow.next(441.0);
    }
    EXPECT_EQ(va, vb);
    EXPECT_NEAR(mean(va), 0.0, 0.05);
    // Held for 100 samples at a time: far fewer changes than white noise.
    int changes = 0;
    for (std::size_t i = 1; i < vs.size(); ++i) changes += vs[i] != vs[i - 1];
    EXPECT_NEAR(changes, 44, 2);
}

TEST(PitchSweep, GlidesEvenlyInPitch) {
    const PitchSweep s{.from = 200.0, .to = 800.0, .seconds = 1.0};
    EXPECT_DOUBLE_EQ(s.at(-1.0), 200.0);
    EXPECT_DOUBLE_EQ(s.at(0.0), 200.0);
    EXPECT_NEAR(s.at(0.5), 400.0, 1e-9);  // halfway in pitch, not in hertz
    EXPECT_DOUBLE_EQ(s.at(1.0), 800.0);
    EXPECT_DOUBLE_EQ(s.at(3.0), 800.0);
    EXPECT_DOUBLE_EQ((PitchSweep{.from = 300.0, .to = 900.0, .seconds = 0.0}).at(0.5), 300.0);
}

TEST(Tone, SweepRisesAndRendersItsFullLength) {
    const Tone up{.wave = Waveform::Sine,
                  .pitch = {.from = 300.0, .to = 1200.0, .seconds = 0.4},
                  .gate = 0.4,
                  .envelope = {.attack = 0.005, .decay = 0.0, .sustain = 1.0, .release = 0.05}};
    const auto v = up.render();
    EXPECT_EQ(v.size(), std::size_t(std::ceil(0.45 * kSampleRate)));
    const double early = crossingsPerSecond(v, 0, 4410) / 2.0;
    const double late = crossingsPerSecond(v, 13230, 17640) / 2.0;
    EXPECT_NEAR(early, 340.0, 40.0);
    EXPECT_NEAR(late, 1000.0, 80.0);
    EXPECT_LT(std::fabs(v.back()), 1e-3f);
}

// One-pole: the low-pass passes a constant and damps a high tone, the high-pass is its mirror.
TEST(OnePoleFilter, LowAndHighPassSplitTheSpectrum) {
    OnePoleFilter low(OnePoleFilter::Mode::LowPass, 200.0);
    OnePoleFilter high(OnePoleFilter::Mode::HighPass, 200.0);
    float lowOut = 0.0f, highOut = 0.0f;
    for (int i = 0; i < 4410; ++i) {
        lowOut = low.process(1.0f);
        highOut = high.process(1.0f);
    }
    EXPECT_NEAR(lowOut, 1.0f, 1e-3);
    EXPECT_NEAR(highOut, 0.0f, 1e-3);

    OnePoleFilter lowTone(OnePoleFilter::Mode::LowPass, 200.0);
    std::vector<float> v(4410);
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = lowTone.process(float(std::sin(2.0 * std::numbers::pi * 8000.0 * i / kSampleRate)));
    }
    EXPECT_LT(peak(v, 2000), 0.05f);
}

TEST(StateVariableFilter, BandPassKeepsItsCentreAndDampsTheRest) {
    const auto gainAt = [](double hz) {
        StateVariableFilter bp(StateVariableFilter::Mode::BandPass, 1000.0, 2.0);
        std::vector<float> v(8820);
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = bp.process(float(std::sin(2.0 * std::numbers::pi * hz * i / kSampleRate)));
        }
        return peak(v, 4410);
    };
    EXPECT_NEAR(gainAt(1000.0), 1.0f, 0.05f);
    EXPECT_LT(gainAt(100.0), 0.1f);
    EXPECT_LT(gainAt(10000.0), 0.1f);
}

TEST(NoiseBurst, LowPassedNoiseIsDarkerThanHighPassed) {
    const auto burst = [](StateVariableFilter::Mode mode, double hz) {
        return NoiseBurst{
            .gate = 0.2,
            .envelope = {.attack = 0.001, .decay = 0.0, .sustain = 1.0, .release = 0.01},
            .filter = mode,
            .cutoff = {.from = hz, .to = hz}}
            .render();
    };
    const auto dark = burst(StateVariableFilter::Mode::LowPass, 300.0);
    const auto bright = burst(StateVariableFilter::Mode::HighPass, 6000.0);
    EXPECT_LT(crossingsPerSecond(dark, 0, dark.size()), 1200.0);
    EXPECT_GT(crossingsPerSecond(bright, 0, bright.size()), 10000.0);
    EXPECT_EQ(dark, burst(StateVariableFilter::Mode::LowPass, 300.0));
}

}  // namespace
}  // namespace art::sound
