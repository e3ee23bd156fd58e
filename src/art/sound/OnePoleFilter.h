#pragma once
#include <cstddef>

#include "art/sound/PcmBuffer.h"

namespace art::sound {

// First-order low- or high-pass (6 dB per octave): cheap smoothing, tone darkening and DC removal.
class OnePoleFilter {
public:
    enum class Mode { LowPass, HighPass };

    OnePoleFilter(Mode mode, double cutoffHz, double sampleRate = kSampleRate);
    void setCutoff(double hz);
    float process(float x) {
        // Written so the recursion's dependency chain is one multiply and one add.
        low_ = low_ * keep_ + coeff_ * x;
        return mode_ == Mode::LowPass ? low_ : x - low_;
    }
    // Filters `n` samples in place. Faster than process() in a loop: the state stays in
    // registers instead of being reloaded past every store into the buffer.
    void process(float* data, std::size_t n);

private:
    Mode mode_;
    double rate_;
    float coeff_ = 1.0f;
    float keep_ = 0.0f;
    float low_ = 0.0f;
};

}  // namespace art::sound
