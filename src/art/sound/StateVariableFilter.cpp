/*
 * Turns cutoff and Q into the coefficients process() uses; the constructor and setCutoff() share
 * update(), which leaves the running state alone so a sweep continues smoothly.
 */
#include "art/sound/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::sound {

StateVariableFilter::StateVariableFilter(Mode mode, double cutoffHz, double q, double sampleRate)
    : mode_(mode), rate_(sampleRate), cutoff_(cutoffHz), k_(1.0 / std::max(q, 0.1)) {
    update();
}

void StateVariableFilter::setCutoff(double hz) {
    cutoff_ = hz;
    update();
}

void StateVariableFilter::update() {
    // tan() grows without bound towards half the sample rate, hence the 0.45 ceiling.
    const double fc = std::clamp(cutoff_, 10.0, rate_ * 0.45);
    const double g = std::tan(std::numbers::pi * fc / rate_);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace art::sound
