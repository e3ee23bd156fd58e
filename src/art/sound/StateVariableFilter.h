#pragma once
#include "art/sound/PcmBuffer.h"

namespace art::sound {

// Second-order state-variable filter (trapezoidal form, stable under fast cutoff sweeps); gives
// low-, band- and high-pass from one state. Used for resonant noise: whooshes, snares, roars.
class StateVariableFilter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    StateVariableFilter(Mode mode, double cutoffHz, double q, double sampleRate = kSampleRate);
    void setCutoff(double hz);
    float process(float x) {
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

private:
    void update();

    Mode mode_;
    double rate_;
    double cutoff_;
    double k_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace art::sound
