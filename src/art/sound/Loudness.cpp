#include "art/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art::sound {

namespace {

constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kBlockSeconds = 0.4;
constexpr double kShortTermSeconds = 3.0;
constexpr double kStepSeconds = 0.1;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;

    double run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages (a high shelf for the head, a high-pass for the low end),
// designed for any sample rate from their analogue prototypes.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufs(double meanSquare) {
    return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : Loudness::kSilence;
}

// Mean of the power over the windows [start, start + length) stepping by `step` frames, from a
// prefix sum; a sound shorter than one window is one window of its own length.
std::vector<double> windows(const std::vector<double>& prefix, std::size_t length,
                            std::size_t step) {
    const std::size_t frames = prefix.size() - 1;
    std::vector<double> out;
    if (frames == 0) return out;
    if (frames <= length) {
        out.push_back(prefix[frames] / double(frames));
        return out;
    }
    for (std::size_t start = 0; start + length <= frames; start += step) {
        out.push_back((prefix[start + length] - prefix[start]) / double(length));
    }
    return out;
}

}  // namespace

Loudness Loudness::measure(const float* samples, std::size_t frames, int channels, int rate) {
    Loudness result;
    if (samples == nullptr || frames == 0 || channels < 1 || rate <= 0) return result;
    // Power summed over the speakers, per frame, then as a running sum.
    std::vector<double> power(frames, 0.0);
    const double speakers = channels == 1 ? 2.0 : 1.0;
    for (int c = 0; c < channels; ++c) {
        Biquad a = shelf(rate), b = highPass(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = b.run(a.run(samples[i * std::size_t(channels) + std::size_t(c)]));
            power[i] += speakers * y * y;
        }
    }
    std::vector<double> prefix(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
    const auto step = std::size_t(kStepSeconds * rate);
    const auto blocks = windows(prefix, std::size_t(kBlockSeconds * rate), step);
    double sum = 0.0;
    std::size_t count = 0;
    for (double p : blocks) {
        if (lufs(p) > kAbsoluteGate) sum += p, ++count;
    }
    if (count > 0) {
        const double gate = lufs(sum / double(count)) + kRelativeGate;
        double gatedSum = 0.0;
        std::size_t gated = 0;
        for (double p : blocks) {
            if (lufs(p) > kAbsoluteGate && lufs(p) > gate) gatedSum += p, ++gated;
        }
        if (gated > 0) result.integrated_ = lufs(gatedSum / double(gated));
    }
    for (double p : windows(prefix, std::size_t(kShortTermSeconds * rate), step)) {
        result.shortTermMax_ = std::max(result.shortTermMax_, lufs(p));
    }
    return result;
}

}  // namespace art::sound
