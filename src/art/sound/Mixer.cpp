#include "art/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include "art/sound/OnePoleFilter.h"
#include "art/sound/Oscillator.h"

namespace art::sound {

namespace {

constexpr double kCeilingDb = -1.0;
constexpr float kKnee = 0.6f;
constexpr double kDcCutoffHz = 15.0;
constexpr double kEndFadeSeconds = 0.004;

}  // namespace

Mixer::Mixer(bool looping, std::size_t frames) : looping_(looping), mix_(frames, 0.0f) {}

Mixer Mixer::oneShot() {
    return Mixer(false, 0);
}

Mixer Mixer::loop(std::size_t frames) {
    return Mixer(true, std::max<std::size_t>(frames, 1));
}

void Mixer::add(const std::vector<float>& voice, double at, float gain) {
    addAt(voice, std::size_t(std::max(0.0, std::round(at * kSampleRate))), gain);
}

namespace {

// dst[i] += src[i] * gain, four at a time so the compiler can pair them into vector operations.
void accumulate(float* __restrict dst, const float* __restrict src, std::size_t n, float gain) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        dst[i] += src[i] * gain;
        dst[i + 1] += src[i + 1] * gain;
        dst[i + 2] += src[i + 2] * gain;
        dst[i + 3] += src[i + 3] * gain;
    }
    for (; i < n; ++i) dst[i] += src[i] * gain;
}

}  // namespace

void Mixer::addAt(const std::vector<float>& voice, std::size_t atFrame, float gain) {
    if (voice.empty()) return;
    if (!looping_) {
        if (mix_.size() < atFrame + voice.size()) mix_.resize(atFrame + voice.size(), 0.0f);
        accumulate(mix_.data() + atFrame, voice.data(), voice.size(), gain);
        return;
    }
    // Wrapped: copy in runs that end at the loop's end.
    const std::size_t n = mix_.size();
    std::size_t pos = atFrame % n;
    std::size_t done = 0;
    while (done < voice.size()) {
        const std::size_t run = std::min(voice.size() - done, n - pos);
        accumulate(mix_.data() + pos, voice.data() + done, run, gain);
        done += run;
        pos = 0;
    }
}

float Mixer::softLimit(float x) {
    // Unity up to the knee, then u / (1 + u) of the excess: slope 1 where the two parts meet,
    // approaching 1 from below. Written without a branch: music crosses the knee constantly.
    constexpr float room = 1.0f - kKnee;
    const float a = std::fabs(x);
    const float u = std::max(a - kKnee, 0.0f) * (1.0f / room);
    return std::copysign(std::min(a, kKnee) + room * u / (1.0f + u), x);
}

std::vector<float> Mixer::take() && {
    return std::move(mix_);
}

void Mixer::removeOffset(std::vector<float>& work) const {
    const double n = double(work.size());
    // Four running sums, so the additions do not wait on each other.
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    std::size_t i = 0;
    for (; i + 4 <= work.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) sums[k] += work[i + k];
    }
    for (; i < work.size(); ++i) sums[0] += work[i];
    const double mean = (sums[0] + sums[1] + sums[2] + sums[3]) / n;
    if (looping_) {
        // Subtracting a constant keeps the loop periodic; a high-pass would leave a seam.
        for (float& v : work) v = float(v - mean);
        return;
    }
    // A one-shot must stay at rest at both ends, so its offset goes out as a slow hump (half a
    // sine over the whole sound, far below hearing for any effect's length).
    if (mean == 0.0) return;
    const double scale = mean * std::numbers::pi / 2.0;  // the hump's mean is 2 / pi
    const double halfCyclesPerSample = 0.5 / n;
    for (i = 0; i < work.size(); ++i) {
        const double hump = Oscillator::sine((double(i) + 0.5) * halfCyclesPerSample);
        work[i] = float(work[i] - scale * hump);
    }
}

PcmBuffer Mixer::master(double peakDb, double drive) const {
    std::vector<float> work = mix_;
    PcmBuffer out;
    out.samples.resize(work.size(), 0);
    const auto peakOf = [&] {
        float p = 0.0f;
        for (float v : work) p = std::max(p, std::fabs(v));
        return p;
    };
    if (!looping_) {
        OnePoleFilter rumble(OnePoleFilter::Mode::HighPass, kDcCutoffHz);
        rumble.process(work.data(), work.size());
    }
    removeOffset(work);
    const float peak = peakOf();
    if (peak <= 0.0f) return out;

    const float pre = float(drive) / peak;
    for (float& v : work) v = softLimit(v * pre);
    // Limiting an uneven wave (a narrow pulse) shifts its centre; take that out too.
    removeOffset(work);
    const double targetDb = std::min(peakDb, kCeilingDb);
    const float post = float(std::pow(10.0, targetDb / 20.0) / peakOf());

    const std::size_t fade =
        looping_ ? 0 : std::min(work.size(), std::size_t(kEndFadeSeconds * kSampleRate));
    for (std::size_t i = 0; i < work.size(); ++i) {
        float v = work[i] * post;
        const std::size_t fromEnd = work.size() - 1 - i;
        if (fromEnd < fade) v *= float(fromEnd) / float(fade);
        // Truncating towards zero keeps every sample at or below the target peak.
        out.samples[i] = int16_t(std::trunc(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

}  // namespace art::sound
