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
    float process(float x);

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
