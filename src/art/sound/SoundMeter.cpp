/*
 * Reduces a PCM buffer to level, offset, step and loudness figures. One pass over the samples of
 * all channels gives peak, mean and RMS, a second over the first channel alone gives the steps,
 * and a float copy goes to Loudness. An empty buffer keeps the defaults apart from its length.
 */
#include "art/sound/SoundMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "art/sound/Loudness.h"

namespace art::sound {

namespace {

constexpr std::size_t kNearWrapFrames = 441;  // 10 ms

double toDb(double fraction) {
    // Zero has no logarithm, so silence is pinned to -120; half scale, 0.5, gives about -6.02.
    return fraction > 0.0 ? 20.0 * std::log10(fraction) : -120.0;
}

}  // namespace

SoundMeter SoundMeter::measure(const PcmBuffer& pcm) {
    SoundMeter m;
    m.seconds = pcm.seconds();
    if (pcm.samples.empty()) return m;

    int peak = 0;
    double sum = 0.0;
    double squares = 0.0;
    for (int16_t s : pcm.samples) {
        // Widened before abs() because 32768 does not fit int16_t; a sample of -32768 reads as
        // exactly 0 dB.
        peak = std::max(peak, std::abs(int(s)));
        sum += s;
        squares += double(s) * s;
    }
    const double n = double(pcm.samples.size());
    m.peakDb = toDb(peak / 32768.0);
    m.dcOffset = sum / n / 32768.0;
    m.rmsDb = toDb(std::sqrt(squares / n) / 32768.0);

    const std::size_t frames = pcm.frames();
    const std::size_t stride = std::size_t(std::max(pcm.channels, 1));
    const auto at = [&](std::size_t frame) { return int(pcm.samples[frame * stride]); };
    for (std::size_t i = 1; i < frames; ++i) {
        const int step = std::abs(at(i) - at(i - 1));
        m.maxStep = std::max(m.maxStep, step);
        // Of 1000 frames, steps 1 to 440 and 559 to 999 count as near the joint.
        if (i < kNearWrapFrames || i + kNearWrapFrames >= frames) {
            m.nearWrapMaxStep = std::max(m.nearWrapMaxStep, step);
        }
    }
    m.wrapStep = std::abs(at(0) - at(frames - 1));

    std::vector<float> scaled(pcm.samples.size());
    for (std::size_t i = 0; i < scaled.size(); ++i) scaled[i] = float(pcm.samples[i]) / 32768.0f;
    const Loudness loudness =
        Loudness::measure(scaled.data(), frames, pcm.channels, pcm.sampleRate);
    m.integratedLufs = loudness.integrated();
    m.shortTermMaxLufs = loudness.shortTermMax();
    return m;
}

}  // namespace art::sound
