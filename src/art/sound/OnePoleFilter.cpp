/*
 * Tracks a running low-passed value; low-pass mode outputs it and high-pass mode outputs the input
 * minus it.
 */
#include "art/sound/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::sound {

OnePoleFilter::OnePoleFilter(Mode mode, double cutoffHz, double sampleRate)
    : mode_(mode), rate_(sampleRate) {
    setCutoff(cutoffHz);
}

void OnePoleFilter::setCutoff(double hz) {
    // Held below half the sample rate, and above zero so the state still moves.
    const double fc = std::clamp(hz, 1.0, rate_ * 0.49);
    const double keep = std::exp(-2.0 * std::numbers::pi * fc / rate_);
    // The two weights sum to one, so a constant input settles at its own level.
    coeff_ = float(1.0 - keep);
    keep_ = float(keep);
}

void OnePoleFilter::process(float* data, std::size_t n) {
    float low = low_;
    const float keep = keep_, coeff = coeff_;
    if (mode_ == Mode::LowPass) {
        for (std::size_t i = 0; i < n; ++i) data[i] = low = low * keep + coeff * data[i];
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            low = low * keep + coeff * data[i];
            data[i] -= low;
        }
    }
    low_ = low;
}

}  // namespace art::sound
