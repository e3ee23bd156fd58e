// The loudness meter against the reference points of the loudness recommendation, and the
// mastering that uses it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "art/sound/Loudness.h"
#include "art/sound/Mixer.h"
#include "art/sound/SoundMeter.h"

namespace art::sound {
namespace {

std::vector<float> sine(double hz, double amplitude, double seconds, int channels) {
    const auto frames = std::size_t(seconds * kSampleRate);
    std::vector<float> out(frames * std::size_t(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = float(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / kSampleRate));
        for (int c = 0; c < channels; ++c) out[i * std::size_t(channels) + std::size_t(c)] = v;
    }
    return out;
}

double integrated(const std::vector<float>& v, int channels) {
    return Loudness::measure(v.data(), v.size() / std::size_t(channels), channels, kSampleRate)
        .integrated();
}

// A full-scale 997 Hz tone on both speakers reads 0 LUFS (-3 per speaker); mono counts as both
// speakers, so it reads the same as its stereo copy; 20 dB down reads -20.
TEST(Loudness, ReferenceTonesReadTheirLevel) {
    EXPECT_NEAR(integrated(sine(997.0, 1.0, 2.0, 2), 2), 0.0, 0.1);
    EXPECT_NEAR(integrated(sine(997.0, 1.0, 2.0, 1), 1), 0.0, 0.1);
    EXPECT_NEAR(integrated(sine(997.0, 0.1, 2.0, 1), 1), -20.0, 0.1);
    // The K-weighting: the low end counts for less, the presence region for more.
    EXPECT_LT(integrated(sine(40.0, 1.0, 2.0, 1), 1), -1.0);
    EXPECT_GT(integrated(sine(4000.0, 1.0, 2.0, 1), 1), 2.0);
}

// Silence around a sound does not make it quieter (the gates), and silence itself has no level.
TEST(Loudness, GatesIgnoreSilenceAndAShortSoundIsMeasuredOverItsLength) {
    const auto tone = sine(997.0, 0.5, 1.0, 1);
    const auto padded = [&](double silence) {
        std::vector<float> out(tone.size() + 2 * std::size_t(silence * kSampleRate), 0.0f);
        std::copy(tone.begin(), tone.end(), out.begin() + std::ptrdiff_t(silence * kSampleRate));
        return out;
    };
    EXPECT_NEAR(integrated(padded(10.0), 1), integrated(padded(1.0), 1), 0.01);
    EXPECT_EQ(integrated(std::vector<float>(kSampleRate, 0.0f), 1), Loudness::kSilence);

    const auto blip = sine(997.0, 0.5, 0.05, 1);
    EXPECT_NEAR(integrated(blip, 1), integrated(tone, 1), 0.5);
}

// Mastering by tier lands on the tier's loudness, from a whisper or from a sound far too hot,
// and never past the -1 dBFS ceiling.
TEST(Loudness, MasteringReachesTheTierUnderTheCeiling) {
    for (double amplitude : {0.01, 0.5, 4.0}) {
        Mixer m = Mixer::oneShot();
        m.add(sine(440.0, amplitude, 0.5, 1));
        for (LoudnessTier tier : {LoudnessTier::Blast, LoudnessTier::Interface}) {
            const SoundMeter meter = SoundMeter::measure(m.master(tier));
            EXPECT_NEAR(meter.integratedLufs, targetLufs(tier), 0.3) << amplitude;
            EXPECT_LE(meter.peakDb, -1.0) << amplitude;
        }
    }
    // A stereo loop keeps its two channels and its length.
    Mixer loop = Mixer::loop(kSampleRate, 2);
    loop.addAt(sine(220.0, 0.3, 1.0, 1), 0, 1.0f, -1.0f);
    const PcmBuffer pcm = loop.master(LoudnessTier::Music);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.frames(), std::size_t(kSampleRate));
    EXPECT_NEAR(SoundMeter::measure(pcm).integratedLufs, targetLufs(LoudnessTier::Music), 0.3);
}

// Panned hard left, a voice leaves the right channel silent; centred, both carry it equally.
TEST(Loudness, PanPlacesAMonoVoiceWithEqualPower) {
    Mixer m = Mixer::loop(1000, 2);
    m.addAt(std::vector<float>(1000, 1.0f), 0, 1.0f, -1.0f);
    EXPECT_NEAR(m.data()[0], 1.0f, 1e-6);
    EXPECT_NEAR(m.data()[1], 0.0f, 1e-6);
    Mixer centre = Mixer::loop(1000, 2);
    centre.addAt(std::vector<float>(1000, 1.0f), 0);
    EXPECT_NEAR(centre.data()[0], std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(centre.data()[1], std::sqrt(0.5f), 1e-6);
}

}  // namespace
}  // namespace art::sound
