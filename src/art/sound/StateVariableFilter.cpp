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
    const double fc = std::clamp(cutoff_, 10.0, rate_ * 0.45);
    const double g = std::tan(std::numbers::pi * fc / rate_);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float StateVariableFilter::process(float x) {
    const double v3 = double(x) - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return float(v2);
        case Mode::BandPass:
            return float(v1 * k_);  // unity gain at the centre frequency
        case Mode::HighPass:
            return float(double(x) - k_ * v1 - v2);
    }
    return 0.0f;
}

}  // namespace art::sound
