#include "art/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include "art/sound/Loudness.h"
#include "art/sound/OnePoleFilter.h"
#include "art/sound/Oscillator.h"

namespace art::sound {

namespace {

constexpr double kCeilingDb = -1.0;
constexpr float kKnee = 0.6f;
constexpr double kDcCutoffHz = 15.0;
constexpr double kEndFadeSeconds = 0.004;
constexpr int kLoudnessPasses = 4;

// dst[i * stride] += src[i] * gain, four at a time so the compiler can pair them into vector
// operations when the stride is 1.
void accumulate(float* __restrict dst, const float* __restrict src, std::size_t n, float gain,
                std::size_t stride) {
    if (stride != 1) {
        for (std::size_t i = 0; i < n; ++i) dst[i * stride] += src[i] * gain;
        return;
    }
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        dst[i] += src[i] * gain;
        dst[i + 1] += src[i + 1] * gain;
        dst[i + 2] += src[i + 2] * gain;
        dst[i + 3] += src[i + 3] * gain;
    }
    for (; i < n; ++i) dst[i] += src[i] * gain;
}

float peakOf(const std::vector<float>& work) {
    float p = 0.0f;
    for (float v : work) p = std::max(p, std::fabs(v));
    return p;
}

}  // namespace

Mixer::Mixer(bool looping, std::size_t frames, int channels)
    : looping_(looping),
      channels_(std::clamp(channels, 1, 2)),
      mix_(frames * std::size_t(channels_), 0.0f) {}

Mixer Mixer::oneShot(int channels) {
    return Mixer(false, 0, channels);
}

Mixer Mixer::loop(std::size_t frames, int channels) {
    return Mixer(true, std::max<std::size_t>(frames, 1), channels);
}

void Mixer::add(const std::vector<float>& voice, double at, float gain) {
    addAt(voice, std::size_t(std::max(0.0, std::round(at * kSampleRate))), gain);
}

void Mixer::addAt(const std::vector<float>& voice, std::size_t atFrame, float gain, float pan) {
    if (voice.empty()) return;
    const auto stride = std::size_t(channels_);
    float gains[2] = {gain, gain};
    if (channels_ == 2) {
        const double angle = (std::clamp(double(pan), -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        gains[0] = gain * float(std::cos(angle));
        gains[1] = gain * float(std::sin(angle));
    }
    if (!looping_) {
        if (frames() < atFrame + voice.size()) mix_.resize((atFrame + voice.size()) * stride, 0.0f);
        for (std::size_t c = 0; c < stride; ++c) {
            accumulate(mix_.data() + atFrame * stride + c, voice.data(), voice.size(), gains[c],
                       stride);
        }
        return;
    }
    // Wrapped: copy in runs that end at the loop's end.
    const std::size_t n = frames();
    std::size_t pos = atFrame % n;
    std::size_t done = 0;
    while (done < voice.size()) {
        const std::size_t run = std::min(voice.size() - done, n - pos);
        for (std::size_t c = 0; c < stride; ++c) {
            accumulate(mix_.data() + pos * stride + c, voice.data() + done, run, gains[c], stride);
        }
        done += run;
        pos = 0;
    }
}

void Mixer::addInterleaved(const std::vector<float>& track, std::size_t atFrame, float gain) {
    const auto stride = std::size_t(channels_);
    const std::size_t count = track.size() / stride;
    if (count == 0) return;
    if (!looping_) {
        if (frames() < atFrame + count) mix_.resize((atFrame + count) * stride, 0.0f);
        accumulate(mix_.data() + atFrame * stride, track.data(), count * stride, gain, 1);
        return;
    }
    const std::size_t n = frames();
    std::size_t pos = atFrame % n;
    std::size_t done = 0;
    while (done < count) {
        const std::size_t run = std::min(count - done, n - pos);
        accumulate(mix_.data() + pos * stride, track.data() + done * stride, run * stride, gain, 1);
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
    const auto stride = std::size_t(channels_);
    const std::size_t n = work.size() / stride;
    if (n == 0) return;
    for (std::size_t c = 0; c < stride; ++c) {
        double sum = 0.0;
        for (std::size_t i = c; i < work.size(); i += stride) sum += work[i];
        const double mean = sum / double(n);
        if (looping_) {
            // Subtracting a constant keeps the loop periodic; a high-pass would leave a seam.
            for (std::size_t i = c; i < work.size(); i += stride) work[i] = float(work[i] - mean);
            continue;
        }
        // A one-shot must stay at rest at both ends, so its offset goes out as a slow hump (half
        // a sine over the whole sound, far below hearing for any effect's length).
        if (mean == 0.0) continue;
        const double scale = mean * std::numbers::pi / 2.0;  // the hump's mean is 2 / pi
        const double halfCyclesPerSample = 0.5 / double(n);
        for (std::size_t f = 0; f < n; ++f) {
            const double hump = Oscillator::sine((double(f) + 0.5) * halfCyclesPerSample);
            work[f * stride + c] = float(work[f * stride + c] - scale * hump);
        }
    }
}

std::vector<float> Mixer::cleaned() const {
    std::vector<float> work = mix_;
    if (!looping_) {
        if (channels_ == 1) {
            OnePoleFilter rumble(OnePoleFilter::Mode::HighPass, kDcCutoffHz);
            rumble.process(work.data(), work.size());
        } else {
            for (std::size_t c = 0; c < 2; ++c) {
                OnePoleFilter rumble(OnePoleFilter::Mode::HighPass, kDcCutoffHz);
                for (std::size_t i = c; i < work.size(); i += 2) work[i] = rumble.process(work[i]);
            }
        }
    }
    removeOffset(work);
    return work;
}

PcmBuffer Mixer::quantise(const std::vector<float>& work, float gain) const {
    PcmBuffer out;
    out.channels = channels_;
    out.samples.resize(work.size(), 0);
    const auto stride = std::size_t(channels_);
    const std::size_t n = work.size() / stride;
    const std::size_t fade = looping_ ? 0 : std::min(n, std::size_t(kEndFadeSeconds * kSampleRate));
    for (std::size_t i = 0; i < work.size(); ++i) {
        float v = work[i] * gain;
        const std::size_t fromEnd = n - 1 - i / stride;
        if (fromEnd < fade) v *= float(fromEnd) / float(fade);
        // Truncating towards zero keeps every sample at or below the target peak.
        out.samples[i] = int16_t(std::trunc(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

PcmBuffer Mixer::master(double peakDb, double drive) const {
    std::vector<float> work = cleaned();
    const float peak = peakOf(work);
    if (peak <= 0.0f) return quantise(work, 0.0f);

    const float pre = float(drive) / peak;
    for (float& v : work) v = softLimit(v * pre);
    // Limiting an uneven wave (a narrow pulse) shifts its centre; take that out too.
    removeOffset(work);
    const double targetDb = std::min(peakDb, kCeilingDb);
    return quantise(work, float(std::pow(10.0, targetDb / 20.0) / peakOf(work)));
}

PcmBuffer Mixer::master(LoudnessTier tier) const {
    const std::vector<float> clean = cleaned();
    const auto measure = [&](const std::vector<float>& v) {
        return Loudness::measure(v.data(), v.size() / std::size_t(channels_), channels_,
                                 kSampleRate)
            .integrated();
    };
    const double start = measure(clean);
    if (start <= Loudness::kSilence) return quantise(clean, 0.0f);

    // The limiter takes some loudness back from a hot sound, so the gain is found in a few
    // passes; a sound too peaky to reach its tier under the ceiling ends as loud as it can be.
    const double target = targetLufs(tier);
    const auto ceiling = float(std::pow(10.0, kCeilingDb / 20.0));
    double gainDb = target - start;
    std::vector<float> work(clean.size());
    for (int pass = 0; pass < kLoudnessPasses; ++pass) {
        const auto gain = float(std::pow(10.0, gainDb / 20.0)) / ceiling;
        for (std::size_t i = 0; i < clean.size(); ++i) work[i] = softLimit(clean[i] * gain);
        const double reached = measure(work) + 20.0 * std::log10(ceiling);
        if (std::fabs(reached - target) < 0.05) break;
        gainDb += target - reached;
    }
    removeOffset(work);
    return quantise(work, ceiling);
}

}  // namespace art::sound
