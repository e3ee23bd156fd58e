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
    const double fc = std::clamp(hz, 1.0, rate_ * 0.49);
    const double keep = std::exp(-2.0 * std::numbers::pi * fc / rate_);
    coeff_ = float(1.0 - keep);
    keep_ = float(keep);
}

}  // namespace art::sound
